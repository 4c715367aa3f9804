/*
 * Formats an error as one line, giving the code as its number.
 */
#include "platform/ads/AdError.h"

namespace bl {

std::string AdError::toString() const {
    return "Code: " + std::to_string(codeNumber()) + ", Message: " + message;
}

}  // namespace bl
