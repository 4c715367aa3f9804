#pragma once

#include "platform/vehicle/DrivingButton.h"

namespace bl {

// Held state of the driving buttons from a device the vehicle package does not own: the desktop
// keyboard and gamepad (implemented by the app or the input package), or scripted input.
// Queried on the main thread, once per frame and per physics step.
class DrivingInputSource {
  public:
    virtual ~DrivingInputSource() = default;
    // Whether the key(s) or gamepad button(s) mapped to `button` are down now.
    virtual bool held(DrivingButton button) const = 0;
    // Analogue steering, -1 (full left) … 1 (full right); 0 when the device has none.
    virtual float steerAxis() const { return 0.0f; }
    // Analogue pedals 0 … 1 (gamepad triggers); 0 when the device has none.
    virtual float gasAxis() const { return 0.0f; }
    virtual float brakeAxis() const { return 0.0f; }
};

}  // namespace bl
