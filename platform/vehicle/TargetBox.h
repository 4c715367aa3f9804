#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bl {

// Where a driver is to stop: a zone's box in world space (centre, rotation, full size).
struct TargetBox {
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 size{1.0f};

    // Whether `p` lies over the box's footprint; height is left out, as a flat mark on the
    // ground and a tall trigger box both hold a bus standing on them.
    bool covers(const glm::vec3& p) const {
        const glm::vec3 local = glm::inverse(rotation) * (p - center);
        return std::abs(local.x) <= size.x * 0.5f && std::abs(local.z) <= size.z * 0.5f;
    }
};

}  // namespace bl
