#pragma once

#include "platform/core/Behaviour.h"

namespace bl {

// Turns its object about the world's vertical axis while the pointer drags it.
class rotate_object : public Behaviour {
  public:
    float rotSpeed = 5.0f;
    void onPointerDrag(const PointerEvent& event) override;
};

}  // namespace bl
