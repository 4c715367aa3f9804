#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Camera.h"

namespace bl {

// Gives the camera on its object shorter view distances for four layers (10 to 13), so far
// small things on them are not drawn; every other layer keeps the far clip distance.
class layercamera : public Behaviour {
  public:
    void onFirstFrame() override;

    static Camera::LayerDistances distances();
};

}  // namespace bl
