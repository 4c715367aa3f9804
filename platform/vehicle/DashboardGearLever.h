#pragma once

#include "platform/core/Behaviour.h"

namespace bl {

class VehicleController;

// The dashboard's three-position gear lever, read from its slider value (0 … 1) as
// ceil(2 × value): 0 drive, 1 neutral, 2 reverse. Acts on the current player vehicle when the
// position changes.
class DashboardGearLever : public Behaviour {
  public:
    enum Position { Drive = 0, Neutral = 1, Reverse = 2 };

    float value = 0.0f;  // the slider, set by the UI
    int position() const { return position_; }
    void everyFrame() override;

  protected:
    // After the vehicle was shifted; the game may extend it.
    virtual void onPositionChanged(VehicleController& vehicle, int position);

  private:
    int position_ = Drive;
};

}  // namespace bl
