#pragma once

#include <string>

namespace bl {

// The system clipboard when a window exists, a plain text slot otherwise.
class Clipboard {
  public:
    void setText(const std::string& text);
    std::string text() const;

  private:
    std::string local_;
};

}  // namespace bl
