#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/vehicle/DrivingInputSource.h"

namespace bl {

class InputSystem;

// Keyboard and gamepad as the driving buttons: arrows or WASD drive and steer, space is the
// handbrake, shift the nitro, H the headlights; on a pad the triggers are the pedals, the left
// stick or d-pad steers, X is the handbrake, Y the lights and the right shoulder the nitro.
class DesktopDrivingInput : public EngineSystem, public DrivingInputSource {
  public:
    explicit DesktopDrivingInput(const InputSystem& input) : input_(input) {}

    bool held(DrivingButton button) const override;
    float steerAxis() const override;
    float gasAxis() const override;
    float brakeAxis() const override;

  private:
    const InputSystem& input_;
};

}  // namespace bl
