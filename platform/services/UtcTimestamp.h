#pragma once

#include <chrono>
#include <string>

namespace bl {

// "2025-01-31T12:34:56.789Z": the time stamps of the services' files.
std::string utcTimestamp(std::chrono::system_clock::time_point when);

}  // namespace bl
