/*
 * Fills in the particle settings for a single burst, with no steady emission after it and four
 * colours for its pieces.
 */
#include "scenes/ConfettiBurst.h"

namespace bl {

ParticleSystem::Settings ConfettiBurst::settings() {
    ParticleSystem::Settings burst;
    burst.burst = 150;
    burst.ratePerSecond = 0.0f;
    burst.duration = 0.1f;
    burst.speed = 7.0f;
    burst.spreadDegrees = 50.0f;
    burst.colors = {{1, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 1, 1}, {1, 0.9f, 0.2f, 1}, {0.5f, 1, 0.4f, 1}};
    return burst;
}

}  // namespace bl
