#pragma once

#include <glm/glm.hpp>

namespace bl {

// The sun (its pitch below the horizon and yaw, degrees), its colour and strength, the ambient
// light and the fog/sky colour of an environment.
struct LightingData {
    float sunPitch = 50.0f;
    float sunYaw = 30.0f;
    glm::vec3 sunColor{1.0f, 0.96f, 0.9f};
    float sunIntensity = 1.0f;
    glm::vec3 ambient{0.42f, 0.45f, 0.5f};
    glm::vec3 sky{0.72f, 0.8f, 0.88f};
};

}  // namespace bl
