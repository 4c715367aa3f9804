/*
 * Describes a half-line whose at(t) lies t units from the origin, given a unit direction.
 */
#pragma once

#include <glm/glm.hpp>

namespace bl {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 at(float t) const { return origin + direction * t; }
};

}  // namespace bl
