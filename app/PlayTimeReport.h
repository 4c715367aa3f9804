#pragma once

#include <string>

namespace bl {

class Time;

// The one line a run logs at its end: how much game time it simulated. A benchmark timing the
// process from outside divides it by the wall time for the real-time factor.
class PlayTimeReport {
  public:
    static constexpr const char* kPrefix = "played: ";

    // e.g. "played: 41.250 s of game time in 2475 frames, 2063 physics steps"
    static std::string line(const Time& time);
};

}  // namespace bl
