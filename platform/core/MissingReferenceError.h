#pragma once

#include <stdexcept>
#include <string>

namespace bl {

// Raised when a script uses a Ref whose target was never set or is gone. The frame loop catches
// it like any other exception from a callback and logs it as an error line.
class MissingReferenceError : public std::runtime_error {
  public:
    explicit MissingReferenceError(const std::string& typeName)
        : std::runtime_error("MissingReferenceError: a reference to " + typeName +
                             " is empty (never assigned or its object was destroyed)") {}
};

}  // namespace bl
