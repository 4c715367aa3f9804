#pragma once

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/vehicle/DashboardGearLever.h"

namespace bl {

class GameObject;
class Slider;
class UiKit;

// The dashboard's gear lever on a three-stop slider (D, N, R). Drive shows the gearbox's
// gear-up button and hides gear-down; reverse the other way round; neutral leaves them.
class GearLever : public DashboardGearLever {
  public:
    Ref<Slider> slider;  // 0 drive, 1 neutral, 2 reverse
    Ref<GameObject> gearup, geardown;

    // A lever under `parent` at `anchor` + `position` (pivot at the anchor), 300 x 120 units.
    static GearLever& build(UiKit& kit, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                            Ref<GameObject> gearup, Ref<GameObject> geardown);
    void everyFrame() override;

  protected:
    void onPositionChanged(VehicleController& vehicle, int position) override;
};

}  // namespace bl
