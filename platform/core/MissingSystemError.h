#pragma once

#include <stdexcept>
#include <string>

namespace bl {

// Raised when a script asks the engine for a system or service this run does not have (a
// headless run without a renderer, a test without the OS services). The frame loop logs it.
class MissingSystemError : public std::logic_error {
  public:
    MissingSystemError(const std::string& kind, const std::string& typeName)
        : std::logic_error("MissingSystemError: " + kind + " " + typeName +
                           " is not part of this engine") {}
};

}  // namespace bl
