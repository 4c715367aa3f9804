#pragma once

#include <glm/glm.hpp>

namespace bl {

// One point of a road's centre line (on the ground, y = 0) and the road's full width there.
struct RoadPoint {
    glm::vec3 position{0.0f};
    float width = 8.0f;
};

}  // namespace bl
