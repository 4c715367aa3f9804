#include "platform/vehicle/SpeedPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

namespace bl {

float SpeedPlanner::cornerSpeed(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                float lead) const {
    const glm::vec3 in = b - a, out = c - b;
    const float li = glm::length(in), lo = glm::length(out);
    if (li < 1e-3f || lo < 1e-3f) return std::numeric_limits<float>::infinity();
    const float turn = std::acos(std::clamp(glm::dot(in, out) / (li * lo), -1.0f, 1.0f));
    if (turn < 0.02f) return std::numeric_limits<float>::infinity();
    // The arc tangent to both legs where the turn starts; a chord-over-angle guess would grow
    // with the spacing of the points.
    const float start = std::min({lead, li / 2.0f, lo / 2.0f});
    return std::max(crawl, std::sqrt(lateralGrip * start / std::tan(turn / 2.0f)));
}

float SpeedPlanner::arcSpeed(float distance, float angle) const {
    // A point beside or behind needs the tightest arc.
    const float s = std::sin(std::min(std::abs(angle), glm::half_pi<float>()));
    if (s < 1e-3f) return std::numeric_limits<float>::infinity();
    return std::max(crawl, std::sqrt(lateralGrip * distance / (2.0f * s)));
}

float SpeedPlanner::approachSpeed(float later, float distance) const {
    return std::sqrt(later * later + 2.0f * brakingDecel * std::max(0.0f, distance));
}

float SpeedPlanner::brakingDistance(float speed) const {
    return speed * speed / (2.0f * brakingDecel);
}

}  // namespace bl
