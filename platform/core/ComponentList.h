#pragma once

#include <algorithm>
#include <vector>

namespace bl {

// The live components of one kind that a system walks each frame, in registration order.
template <class T>
class ComponentList {
  public:
    void add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& items() const { return items_; }
    void clear() { items_.clear(); }

  private:
    std::vector<T*> items_;
};

}  // namespace bl
