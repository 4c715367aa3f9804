#pragma once

#include <glm/glm.hpp>

namespace bl {

// One point of a path to drive: on the road's centre line, with the road's full width there.
struct PathPoint {
    glm::vec3 position{0.0f};
    float width = 8.0f;
};

}  // namespace bl
