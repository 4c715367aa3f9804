#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class VehicleController;

// A camera rig that follows a vehicle. Moves its own object only; the renderer's camera sits on
// the same object.
class VehicleCamera : public Behaviour {
  public:
    enum class Mode { ThirdPerson, FirstPerson, Wheel, Fixed, Cinematic, Top };

    Ref<VehicleController> target;
    Mode mode = Mode::ThirdPerson;
    bool useOcclusion = true;  // chase pulls in, wheel view gives way, when the target is hidden
    // Cleared, the wheel view stays even while hidden (the race keeps it on the whole way).
    bool wheelViewFallsBack = true;
    float distance = 14.0f;
    float height = 5.0f;
    float followSpeed = 5.0f;  // 1/s: how fast the chase view catches up
    glm::vec3 firstPersonOffset{-0.6f, 1.6f, 5.2f};
    glm::vec3 wheelOffset{1.6f, -0.2f, 3.0f};
    float topHeight = 40.0f;
    // The top view looks this far ahead of the bus the way its gear drives it (behind it in
    // reverse), so where it is going is on screen and not under the controls at the bottom.
    float topLead = 5.5f;
    float cinematicSpeed = 20.0f;  // degrees per second around the target

    // Whether something solid lies between the camera and the target's centre.
    bool occluded();
    void afterEveryFrame() override;

  protected:
    // The wheel view; shows the chase view instead while the target is hidden from it.
    virtual void wheelView(float dt);
    void chase(float dt);
    // Whether something solid lies between `spot` and the target's centre.
    bool hiddenFrom(const glm::vec3& spot);

  private:
    // `spot`, or when something lies between it and `focus`, a point just in front of that.
    glm::vec3 inSight(const glm::vec3& focus, const glm::vec3& spot);
    void place(const glm::vec3& at, const glm::vec3& lookAt);
    void topView();
    float cinematicAngle_ = 0.0f;
};

}  // namespace bl
