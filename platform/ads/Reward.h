#pragma once

#include <string>

namespace bl {

// What a rewarded ad grants the player when it has been watched.
struct Reward {
    std::string type;
    int amount = 0;
};

}  // namespace bl
