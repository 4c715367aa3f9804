/*
 * Reads the system clock and asks the C library for the zone offset in force at a given time,
 * daylight saving included.
 */
#include "platform/rewards/WallClock.h"

#include <chrono>
#include <ctime>

namespace bl {

std::int64_t WallClock::source() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::utcOffset(std::int64_t t) const {
    const std::time_t at = static_cast<std::time_t>(t);
    std::tm local{};
    // Local time falls back to UTC when the conversion fails.
    if (!localtime_r(&at, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace bl
