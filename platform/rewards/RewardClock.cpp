#include "platform/rewards/RewardClock.h"

namespace bl {

namespace {

// Floor division: the seconds before 1970 belong to negative days.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t RewardClock::day() const {
    const std::int64_t t = now();
    return floorDiv(t + utcOffset(t), kDay);
}

std::int64_t RewardClock::secondsToNextDay() const {
    const std::int64_t t = now();
    const std::int64_t local = t + utcOffset(t);
    return (floorDiv(local, kDay) + 1) * kDay - local;
}

}  // namespace bl
