/*
 * Flies its object along a smooth curve through points while it faces target. Each activation
 * restarts the flight; once seconds have passed it stays at the end, and a duration of zero or
 * less goes there at once.
 */
#include "scenes/CinematicPath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace bl {

namespace {

// Catmull-Rom through p1 and p2.
glm::vec3 spline(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                 float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

}  // namespace

glm::vec3 CinematicPath::at(float t) const {
    if (points.empty()) return transform().position();
    if (points.size() == 1) return points.front();
    const float span = static_cast<float>(points.size() - 1);
    const float x = std::clamp(t, 0.0f, 1.0f) * span;
    // Held to the last segment, so t = 1 works: with 4 points x is 3, giving segment 2 at u = 1,
    // the last point.
    const std::size_t i = std::min(static_cast<std::size_t>(x), points.size() - 2);
    // Past either end the end point is repeated, so the curve still starts and finishes on it.
    const auto p = [this](std::ptrdiff_t k) {
        return points[static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(k, 0, static_cast<std::ptrdiff_t>(points.size()) - 1))];
    };
    const auto k = static_cast<std::ptrdiff_t>(i);
    return spline(p(k - 1), p(k), p(k + 1), p(k + 2), x - static_cast<float>(i));
}

void CinematicPath::onActivate() {
    elapsed_ = 0.0;
    place();
}

void CinematicPath::everyFrame() {
    elapsed_ += engine().time().deltaTime();
    place();
}

void CinematicPath::place() {
    // Eased at both ends, so the flight starts and settles gently.
    const float t = seconds > 0.0 ? static_cast<float>(std::min(elapsed_ / seconds, 1.0)) : 1.0f;
    const float eased = t * t * (3.0f - 2.0f * t);
    transform().setPosition(at(eased));
    // Comes after the move, since the direction depends on the new position.
    transform().lookAt(target);
}

}  // namespace bl
