/*
 * Splits a wait into hours, minutes and seconds: 18729 becomes 05:12:09.
 */
#include "platform/rewards/RewardTimeText.h"

#include <cstdio>

namespace bl {

std::string RewardTimeText::of(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    // Hours are not wrapped into days: 90000 gives 25:00:00.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buf;
}

}  // namespace bl
