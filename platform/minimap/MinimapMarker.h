#pragma once

#include <glm/glm.hpp>

namespace bl {

// One indicator on the minimap, in minimap units: x east, y north, 1 = the rim. A target
// beyond the rim sits on it, `onEdge`, pointing the way to go.
struct MinimapMarker {
    glm::vec2 offset{0.0f};
    bool onEdge = false;
    glm::vec4 color{1.0f};
};

}  // namespace bl
