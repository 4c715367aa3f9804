#pragma once

#include <string>

namespace bl {

// A push message as delivered to the app.
struct RemoteMessage {
    std::string messageId;
    std::string from;  // the sender
    std::string text;
};

}  // namespace bl
