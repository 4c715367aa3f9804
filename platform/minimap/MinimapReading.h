#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/minimap/MinimapMarker.h"

namespace bl {

// What the minimap shows this frame, the same with or without drawing.
struct MinimapReading {
    bool ready = false;
    glm::vec2 center{0.0f};  // world x, z under the minimap's centre
    float heading = 0.0f;    // the player's, degrees clockwise from north (+z)
    glm::vec2 player{0.0f};  // the player's icon, in minimap units
    std::vector<MinimapMarker> markers;
};

}  // namespace bl
