#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bl {

// What a load asks the network for: targeting keywords, none by default.
class AdRequest {
  public:
    AdRequest() = default;
    AdRequest& addKeyword(std::string keyword) {
        keywords_.push_back(std::move(keyword));
        return *this;
    }
    const std::vector<std::string>& keywords() const { return keywords_; }

  private:
    std::vector<std::string> keywords_;
};

}  // namespace bl
