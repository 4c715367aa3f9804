/*
 * Converts world points to map image coordinates and keeps the view inside the world bounds, each
 * axis on its own.
 */
#include "platform/minimap/MapProfile.h"

#include <algorithm>

namespace bl {

namespace {

float centred(float follow, float lo, float hi, float radius) {
    // Also keeps clamp's limits in order, which it requires. With bounds -100 to 100 and radius
    // 60, following 90 gives 40.
    if (hi - lo <= 2.0f * radius) return 0.5f * (lo + hi);
    return std::clamp(follow, lo + radius, hi - radius);
}

}  // namespace

glm::vec2 MapProfile::imageUv(const glm::vec2& worldXZ) const {
    // The floor prevents a division by zero when the bounds are empty.
    const glm::vec2 span = glm::max(worldMax - worldMin, glm::vec2(1e-3f));
    return {(worldXZ.x - worldMin.x) / span.x, (worldMax.y - worldXZ.y) / span.y};
}

glm::vec2 MapProfile::viewCenter(const glm::vec2& followXZ) const {
    return {centred(followXZ.x, worldMin.x, worldMax.x, viewRadius),
            centred(followXZ.y, worldMin.y, worldMax.y, viewRadius)};
}

}  // namespace bl
