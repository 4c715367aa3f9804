#include "app/PlayTimeReport.h"

#include <cstdio>

#include "platform/core/Time.h"

namespace bl {

std::string PlayTimeReport::line(const Time& time) {
    // Unscaled: a paused game (time scale 0) still takes a player's time.
    char text[128];
    std::snprintf(text, sizeof text, "%s%.3f s of game time in %llu frames, %llu physics steps",
                  kPrefix, time.unscaledTime(), static_cast<unsigned long long>(time.frameCount()),
                  static_cast<unsigned long long>(time.physicsStepCount()));
    return text;
}

}  // namespace bl
