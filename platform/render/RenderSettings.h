#pragma once

#include <glm/glm.hpp>

namespace bl {

// Scene-wide lighting and fog.
struct RenderSettings {
    glm::vec3 ambient{0.42f, 0.45f, 0.5f};
    bool fog = true;
    glm::vec3 fogColor{0.72f, 0.8f, 0.88f};
    float fogStart = 120.0f;
    float fogEnd = 600.0f;
};

}  // namespace bl
