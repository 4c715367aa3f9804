#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace bl {

class UiSystem;

// The root of a UI tree drawn over the 3D view. Laid out on a reference size and scaled to the
// window: the scale blends width and height ratios (`matchWidthOrHeight` 0 = width, 1 = height).
class Canvas : public Behaviour {
  public:
    ~Canvas() override;

    glm::vec2 referenceSize{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;  // higher draws on top and gets clicks first

    float scaleFor(const glm::ivec2& screen) const;

    void onActivate() override;
    void onDeactivate() override;

  private:
    UiSystem* system_ = nullptr;
};

}  // namespace bl
