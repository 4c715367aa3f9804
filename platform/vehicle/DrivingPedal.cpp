/*
 * Moves a button's input towards 1 while it is held and back to 0 afterwards, one step per frame:
 * with sensitivity 5 and dt 0.02, a held frame adds 0.1. Later callers in that frame read the same
 * result.
 */
#include "platform/vehicle/DrivingPedal.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl {

void DrivingPedal::update(float dt, float sensitivity, float gravity) {
    Engine& e = engine();
    if (updatedFrame_ == e.time().frameCount()) return;  // once per frame, whoever asks first
    updatedFrame_ = e.time().frameCount();
    held_ = pressed || pressing || VehiclePackage::of(e).held(role);
    input = held_ ? std::min(1.0f, input + sensitivity * dt) : std::max(0.0f, input - gravity * dt);
}

void DrivingPedal::everyFrame() {
    const VehicleSettings& s = VehiclePackage::of(engine()).settings();
    update(static_cast<float>(engine().time().deltaTime()), s.uiSensitivity, s.uiGravity);
}

}  // namespace bl
