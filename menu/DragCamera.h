#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace bl {

// Orbits the menu camera around the browsed bus while the pointer is held, once the garage
// glide has arrived.
class DragCamera : public Behaviour {
  public:
    float sensitivity = 10.0f;
    float distanceMultiplier = 1.0f;
    float minDistance = 5.0f;
    float maxDistance = 20.0f;
    float x = 0.0f;  // yaw, degrees
    float y = 0.0f;  // pitch, degrees
    glm::vec3 offset{0.0f};

    static constexpr float kMinPitch = 15.0f;
    static constexpr float kMaxPitch = 45.0f;

    void onFirstFrame() override;
    void afterEveryFrame() override;
    // The orbit distance for a target: its largest renderer size, clamped.
    float distanceFor(GameObject& target) const;
};

}  // namespace bl
