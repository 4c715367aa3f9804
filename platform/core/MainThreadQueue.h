#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace bl {

// Other threads (service stand-ins) post work here; the frame loop runs it on the main thread.
class MainThreadQueue {
  public:
    void post(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Takes everything posted so far; tasks posted while draining wait for the next drain.
    std::vector<std::function<void()>> take() {
        std::lock_guard lock(mutex_);
        std::vector<std::function<void()>> out;
        out.swap(tasks_);
        return out;
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace bl
