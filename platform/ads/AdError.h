#pragma once

#include <string>

namespace bl {

// Why a load or an opening failed. A plain value: callbacks get their own copy.
struct AdError {
    enum class Code {
        Internal = 0,
        InvalidRequest = 1,
        Network = 2,
        NoFill = 3,
        AlreadyShown = 4,
        AnotherAdShowing = 5
    };

    Code code = Code::Internal;
    std::string message;

    // "Code: 3, Message: No fill."
    std::string toString() const;
    int codeNumber() const { return static_cast<int>(code); }
};

}  // namespace bl
