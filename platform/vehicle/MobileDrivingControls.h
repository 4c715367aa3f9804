#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/DrivingPedal.h"
#include "platform/vehicle/VehicleInputs.h"

namespace bl {

class VehicleController;

// The mobile driving controls: reads its buttons, the on-screen steering wheel, the joystick and
// the gyro, and hands the result to the current player vehicle every frame. Works only when the
// package's input source is mobile (the desktop keys then feed its buttons). The button layout
// on screen belongs to the UI; this behaviour owns their state and logic.
class MobileDrivingControls : public Behaviour {
  public:
    Ref<DrivingPedal> gasButton;
    Ref<DrivingPedal> gradualGasButton;
    Ref<DrivingPedal> brakeButton;
    Ref<DrivingPedal> leftButton;
    Ref<DrivingPedal> rightButton;
    Ref<DrivingPedal> handbrakeButton;
    Ref<DrivingPedal> headlightsButton;
    Ref<DrivingPedal> nitroButton;       // touch-button layout
    Ref<DrivingPedal> nitroButtonWheel;  // steering-wheel layout
    bool allowNitro = true;
    float steeringWheelInput = 0.0f;  // -1 … 1, from the on-screen wheel
    glm::vec2 joystickInput{0.0f};    // x steer, y gas (up) or brake (down)
    float gyroInput = 0.0f;           // sideways acceleration × gyro sensitivity

    // Creates the nine buttons as children of `owner` and wires them in.
    static MobileDrivingControls& addTo(GameObject& owner);

    // The inputs the controls give this frame (after the buttons updated).
    VehicleInputs readInputs();
    void everyFrame() override;
    // Hidden controls hold nothing: the vehicle gets released inputs, never the last ones.
    void onDeactivate() override;

  protected:
    // Hands the inputs to the vehicle; the game may extend it.
    virtual void feed(VehicleController& vehicle, const VehicleInputs& inputs);

  private:
    float value(const Ref<DrivingPedal>& pedal);
    bool headlightsWasHeld_ = false;
};

}  // namespace bl
