#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace bl {

class RenderSystem;

// The sun: a directional light shining along its object's +Z. The first active one lights the
// scene.
class Light : public Behaviour {
  public:
    ~Light() override;
    glm::vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 1.0f;

    void onActivate() override;
    void onDeactivate() override;

  private:
    RenderSystem* system_ = nullptr;
};

}  // namespace bl
