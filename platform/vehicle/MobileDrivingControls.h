#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/DrivingPedal.h"
#include "platform/vehicle/VehicleInputs.h"
#include "platform/vehicle/VehicleSettings.h"

namespace bl {

class VehicleController;

// The mobile driving controls: reads its buttons, the on-screen steering wheel, the joystick and
// the gyro, and hands the result to the current player vehicle every frame. Works only when the
// package's input source is mobile (the desktop keys then feed its buttons). The UI places the
// buttons; this behaviour owns their state and logic and, every frame, shows the elements the
// controller type uses (see docs/vehicle.md). Positions are UI placements (anchors, pivot and
// anchored position of the elements' RectTransforms), so markers share the buttons' parent.
class MobileDrivingControls : public Behaviour {
  public:
    // Where a UI element sits in its parent.
    struct Spot {
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f};
    };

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
    Ref<GameObject> steeringWheel;    // the on-screen wheel's object
    Ref<GameObject> joystick;

    // The button layout: 0 standard; 1 alternative, where the first frame moves the gas, brake,
    // left and right buttons and the wheel to the five markers; any other value: nothing is
    // moved, shown or hidden.
    int buttonLayout = 0;
    Ref<GameObject> racepos, brakepos, leftbuttonpos, rightbuttonposirtion, sterringpos;
    // Set: the vehicle's high beams are on exactly while the headlights button is held.
    bool highBeamFollowsHeadlights = false;

    // Creates the nine buttons as children of `owner` and wires them in.
    static MobileDrivingControls& addTo(GameObject& owner);

    // The inputs the controls give this frame (after the buttons updated).
    VehicleInputs readInputs();
    void onFirstFrame() override;
    void everyFrame() override;
    // Hidden controls hold nothing: the vehicle gets released inputs, never the last ones.
    void onDeactivate() override;

  protected:
    // Hands the inputs to the vehicle; the game may extend it.
    virtual void feed(VehicleController& vehicle, const VehicleInputs& inputs);

  private:
    float value(const Ref<DrivingPedal>& pedal);
    // Shows the elements of the controller type and moves the brake where that type wants it.
    void arrange(const VehicleSettings& settings);
    void arrangeForWheel();
    void arrangeForGyro(float sensitivity);
    void arrangeForButtons();
    // The brake's place beside the steering: where it stood on the first frame (standard
    // layout) or `brakepos` (alternative).
    std::optional<Spot> brakeSpot() const;
    void lights(VehicleController& vehicle);
    bool headlightsWasHeld_ = false;
    std::optional<Spot> firstBrakeSpot_;
};

}  // namespace bl
