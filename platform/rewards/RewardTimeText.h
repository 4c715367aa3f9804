#pragma once

#include <cstdint>
#include <string>

namespace bl {

// "05:12:09" for a wait in seconds (hours may run past 99).
class RewardTimeText {
  public:
    static std::string of(std::int64_t seconds);
};

}  // namespace bl
