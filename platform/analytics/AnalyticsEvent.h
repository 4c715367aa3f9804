#pragma once

#include <cstdint>
#include <string>

namespace bl {

// One line of the event log: {"seq":1,"name":"Select_Bus","time":"2025-01-31T12:34:56.789Z"}.
struct AnalyticsEvent {
    std::uint64_t seq = 0;  // from 1 in each session
    std::string name;
    std::string time;
};

}  // namespace bl
