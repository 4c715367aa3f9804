#pragma once

#include <stdexcept>
#include <string>

namespace bl {

// What is wrong with a level or environment file, and where: a JSON pointer into it. Raised
// while reading, caught by the file's loader, which turns it into its one error line.
class LevelFileError : public std::runtime_error {
  public:
    LevelFileError(std::string pointer, const std::string& what)
        : std::runtime_error(what), pointer_(std::move(pointer)) {}
    const std::string& pointer() const { return pointer_; }

  private:
    std::string pointer_;
};

}  // namespace bl
