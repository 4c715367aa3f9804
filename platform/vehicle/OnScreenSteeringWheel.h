#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class MobileDrivingControls;
class RectTransform;

// The on-screen steering wheel: a sideways drag that starts on it turns it, up to `maxAngle`
// either way; let go, it turns back to the centre at `returnSpeed`. Its turn, -1 … 1, is the
// controls' `steeringWheelInput`; the `knob` child rides round its rim so the turn shows.
class OnScreenSteeringWheel : public Behaviour {
  public:
    Ref<MobileDrivingControls> controls;
    Ref<RectTransform> knob;
    float maxAngle = 180.0f;       // degrees
    float degreesPerPixel = 0.6f;  // of sideways drag
    float returnSpeed = 540.0f;    // degrees per second
    float knobRadius = 150.0f;     // canvas units from the centre

    float angle() const { return angle_; }
    void onPointerDrag(const PointerEvent& event) override;
    void everyFrame() override;
    void onDeactivate() override;

  private:
    void apply();
    float angle_ = 0.0f;
    bool held_ = false;
};

}  // namespace bl
