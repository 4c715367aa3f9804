/*
 * Polls the slider each frame, turns it into one of three positions and shifts the player vehicle
 * when that position differs from the stored one.
 */
#include "platform/vehicle/DashboardGearLever.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl {

void DashboardGearLever::everyFrame() {
    VehicleController* v = VehiclePackage::of(engine()).playerVehicle();
    // Drive needs the slider right at 0: 0.01 gives ceil(0.02) = 1, neutral, and 0.51 gives
    // ceil(1.02) = 2, reverse.
    const int now = std::clamp(static_cast<int>(std::ceil(2.0f * value)), 0, 2);
    // Without a vehicle the new position is not stored, so the shift still happens once there is
    // one.
    if (!v || now == position_) return;
    position_ = now;
    v->semiAutomaticGear = true;
    switch (now) {
        case Drive:
            v->changeGear(0);
            v->neutralGear = false;
            break;
        case Neutral:
            v->neutralGear = true;
            break;
        case Reverse:
            v->changeGear(-1);
            v->neutralGear = false;
            break;
    }
    onPositionChanged(*v, now);
}

void DashboardGearLever::onPositionChanged(VehicleController& /*vehicle*/, int /*position*/) {}

}  // namespace bl
