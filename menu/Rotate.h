#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

namespace bl {

// Spins its object about the vertical axis at 100 degrees a second.
class Rotate : public Behaviour {
  public:
    glm::vec3 angle{0.0f};

    void onFirstFrame() override { angle = transform().eulerAngles(); }
    void everyFrame() override;
};

}  // namespace bl
