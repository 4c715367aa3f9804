#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bl {

// On a minimap icon that is the child of a world object: follows its parent across the ground
// at its own height and never leaves the sphere of `MinimapSize` around the minimap camera, so a
// far target shows on the minimap's rim.
class StayInside1 : public Behaviour {
  public:
    static constexpr double kFindDelay = 0.5;
    static constexpr const char* kCameraTag = "MinimapCamera";

    Ref<GameObject> MinimapCam;  // found by its tag
    float MinimapSize = 20.0f;
    glm::vec3 TempV3{0.0f};
    bool gotCamera = false;

    void onFirstFrame() override;
    void everyFrame() override;
    void afterEveryFrame() override;

    // Where an icon at `icon` goes to stay within `size` of `center`.
    static glm::vec3 keptInside(const glm::vec3& icon, const glm::vec3& center, float size);

  private:
    Routine findCamera();
};

}  // namespace bl
