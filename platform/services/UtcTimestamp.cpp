/*
 * Formats a time point as UTC text, splitting its milliseconds since the epoch: 1500 gives second
 * 1 and ".500".
 */
#include "platform/services/UtcTimestamp.h"

#include <cstdio>
#include <ctime>

namespace bl {

std::string utcTimestamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(when.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buf[96];  // room for any int the compiler can imagine
    // tm counts years from 1900 and months from 0, so 125 and 0 print as 2025-01.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms % 1000));
    return buf;
}

}  // namespace bl
