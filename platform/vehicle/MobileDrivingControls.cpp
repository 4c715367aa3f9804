/*
 * Gathers the pedals, wheel, joystick and gyro into one set of vehicle inputs each frame.
 * everyFrame() first arranges the elements for the chosen controller type, which also sets the
 * gyro value, then reads the inputs, and last handles the lights and feeds the player vehicle if
 * there is one. The arranging methods keep no record of the previous type: they tell a switch by
 * an element that is still hidden. The helpers take a missing object as nothing to do, so elements
 * may be left unset.
 */
#include "platform/vehicle/MobileDrivingControls.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl {

namespace {

using Spot = MobileDrivingControls::Spot;

GameObject* objectOf(const Ref<DrivingPedal>& pedal) {
    return pedal ? &pedal->gameObject() : nullptr;
}

// Empty when the object is missing or has no RectTransform; moveTo() then leaves the element where
// it is, so a marker may be absent.
std::optional<Spot> spotOf(GameObject* g) {
    RectTransform* rt = g ? g->getComponent<RectTransform>() : nullptr;
    if (!rt) return std::nullopt;
    return Spot{rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition};
}

void moveTo(GameObject* g, const std::optional<Spot>& spot) {
    RectTransform* rt = g ? g->getComponent<RectTransform>() : nullptr;
    if (!rt || !spot) return;
    rt->anchorMin = spot->anchorMin;
    rt->anchorMax = spot->anchorMax;
    rt->pivot = spot->pivot;
    rt->anchoredPosition = spot->position;
}

// Only an element that exists and is not already so.
void show(GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->setActive(on);
}

// A missing element does not count as hidden, so the steps that wait for a hidden one are skipped
// without it.
bool hidden(GameObject* g) {
    return g && !g->activeSelf();
}

}  // namespace

MobileDrivingControls& MobileDrivingControls::addTo(GameObject& owner) {
    auto pedal = [&](const char* name, DrivingButton role) {
        return Ref<DrivingPedal>(owner.createChild(name).addComponent<DrivingPedal>(role));
    };
    MobileDrivingControls& c = owner.addComponent<MobileDrivingControls>();
    c.gasButton = pedal("Gas", DrivingButton::Gas);
    c.gradualGasButton =
        Ref<DrivingPedal>(owner.createChild("GradualGas").addComponent<DrivingPedal>());
    c.gradualGasButton->role = DrivingButton::Count;  // touch only
    c.brakeButton = pedal("Brake", DrivingButton::Brake);
    c.leftButton = pedal("Left", DrivingButton::Left);
    c.rightButton = pedal("Right", DrivingButton::Right);
    c.handbrakeButton = pedal("Handbrake", DrivingButton::Handbrake);
    c.headlightsButton = pedal("Headlights", DrivingButton::Headlights);
    c.nitroButton = pedal("Nitro", DrivingButton::Nitro);
    c.nitroButtonWheel =
        Ref<DrivingPedal>(owner.createChild("NitroWheel").addComponent<DrivingPedal>());
    c.nitroButtonWheel->role = DrivingButton::Count;
    return c;
}

// Brings the pedal up to date before reading it, so the result does not depend on whether its own
// everyFrame() ran earlier; the frame check in update() prevents a double step.
float MobileDrivingControls::value(const Ref<DrivingPedal>& pedal) {
    DrivingPedal* p = pedal.get();
    if (!p) return 0.0f;
    const VehicleSettings& s = VehiclePackage::of(engine()).settings();
    p->update(static_cast<float>(engine().time().deltaTime()), s.uiSensitivity, s.uiGravity);
    return p->input;
}

VehicleInputs MobileDrivingControls::readInputs() {
    VehiclePackage& package = VehiclePackage::of(engine());
    VehicleInputs in;
    // Sources are added up here and clamped at the end: both gas buttons fully down give 2, cut to
    // 1.
    in.throttle = value(gasButton) + value(gradualGasButton) + package.gasAxis();
    in.brake = value(brakeButton) + package.brakeAxis();
    in.handbrake = value(handbrakeButton);
    in.nitro = allowNitro ? value(nitroButton) + value(nitroButtonWheel) : 0.0f;
    // Every controller type also takes the left/right buttons and the desktop stick, so a
    // keyboard or gamepad steers whichever type is chosen.
    float steer = value(rightButton) - value(leftButton) + package.steerAxis();
    switch (package.settings().controllerType) {
        case MobileControllerType::TouchButtons:
            break;
        case MobileControllerType::Gyro:
            steer += gyroInput;
            break;
        case MobileControllerType::SteeringWheel:
            steer += steeringWheelInput;
            break;
        case MobileControllerType::Joystick:
            steer += joystickInput.x;
            // One vertical axis feeds both pedals: y = -0.4 adds 0 to the gas and 0.4 to the
            // brake.
            in.throttle += std::max(joystickInput.y, 0.0f);
            in.brake += std::max(-joystickInput.y, 0.0f);
            break;
    }
    in.steer = std::clamp(steer, -1.0f, 1.0f);
    in.throttle = std::clamp(in.throttle, 0.0f, 1.0f);
    in.brake = std::clamp(in.brake, 0.0f, 1.0f);
    in.nitro = std::clamp(in.nitro, 0.0f, 1.0f);
    return in;
}

void MobileDrivingControls::onFirstFrame() {
    GameObject* brake = objectOf(brakeButton);
    // Kept because gyro steering moves the brake on to the left button's place, and the wheel and
    // touch buttons put it back.
    if (buttonLayout == 0 && brake) firstBrakeSpot_ = spotOf(brake);
    if (buttonLayout == 1) {
        moveTo(objectOf(gasButton), spotOf(racepos.get()));
        moveTo(brake, spotOf(brakepos.get()));
        moveTo(objectOf(leftButton), spotOf(leftbuttonpos.get()));
        moveTo(objectOf(rightButton), spotOf(rightbuttonposirtion.get()));
        moveTo(steeringWheel.get(), spotOf(sterringpos.get()));
    }
    // The game drives no lights from the screen; the desktop key still does.
    show(objectOf(headlightsButton), false);
}

std::optional<Spot> MobileDrivingControls::brakeSpot() const {
    return buttonLayout == 1 ? spotOf(brakepos.get()) : firstBrakeSpot_;
}

void MobileDrivingControls::arrange(const VehicleSettings& settings) {
    if (buttonLayout != 0 && buttonLayout != 1) return;
    switch (settings.controllerType) {
        case MobileControllerType::SteeringWheel:
            arrangeForWheel();
            break;
        case MobileControllerType::Gyro:
            arrangeForGyro(settings.gyroSensitivity);
            break;
        case MobileControllerType::TouchButtons:
            arrangeForButtons();
            break;
        case MobileControllerType::Joystick:
            break;
    }
}

void MobileDrivingControls::arrangeForWheel() {
    gyroInput = 0.0f;
    // A hidden wheel means the type has just changed, so the brake is moved back once here and not
    // on each frame.
    if (hidden(steeringWheel.get())) {
        show(steeringWheel.get(), true);
        moveTo(objectOf(brakeButton), brakeSpot());
    }
    show(objectOf(nitroButton), false);
    show(objectOf(nitroButtonWheel), allowNitro);
    show(joystick.get(), false);
    show(objectOf(leftButton), false);
    show(objectOf(rightButton), false);
}

void MobileDrivingControls::arrangeForGyro(float sensitivity) {
    const InputSystem* input = engine().system<InputSystem>();
    // An x of 0.3 with sensitivity 2 gives 0.6; larger results are cut to -1 … 1 in readInputs().
    gyroInput = input ? input->acceleration().x * sensitivity : 0.0f;
    // The left button is hidden in this mode, which frees its place for the brake.
    moveTo(objectOf(brakeButton), spotOf(objectOf(leftButton)));
    show(steeringWheel.get(), false);
    show(objectOf(nitroButton), allowNitro);
    show(joystick.get(), false);
    show(objectOf(leftButton), false);
    show(objectOf(rightButton), false);
}

void MobileDrivingControls::arrangeForButtons() {
    gyroInput = 0.0f;
    show(steeringWheel.get(), false);
    show(objectOf(nitroButton), allowNitro);
    show(joystick.get(), false);
    // The wheel and gyro types both hide the left button, so finding it hidden means a switch from
    // one of them. The brake may be standing on its place and has to leave before it shows again.
    if (hidden(objectOf(leftButton))) {
        moveTo(objectOf(brakeButton), brakeSpot());
        show(objectOf(leftButton), true);
    }
    show(objectOf(rightButton), true);
}

void MobileDrivingControls::lights(VehicleController& vehicle) {
    // Read even while the button is hidden, so the desktop key keeps working.
    value(headlightsButton);
    const bool held = headlightsButton && headlightsButton->held();
    // Acts on the press alone, so holding the button flips the low beams once.
    if (held && !headlightsWasHeld_) vehicle.lowBeamHeadlights = !vehicle.lowBeamHeadlights;
    headlightsWasHeld_ = held;
    if (highBeamFollowsHeadlights) vehicle.highBeamHeadlights = held;
}

void MobileDrivingControls::everyFrame() {
    VehiclePackage& package = VehiclePackage::of(engine());
    if (package.settings().inputSource != VehicleInputSource::Mobile) return;
    arrange(package.settings());
    // Comes after arrange(), which sets gyroInput, and before the vehicle check, so the pedals
    // keep rising and falling with no vehicle.
    const VehicleInputs in = readInputs();
    VehicleController* vehicle = package.playerVehicle();
    if (!vehicle) return;
    lights(*vehicle);
    feed(*vehicle, in);
}

void MobileDrivingControls::onDeactivate() {
    VehiclePackage* package = engine().system<VehiclePackage>();
    if (!package || package->settings().inputSource != VehicleInputSource::Mobile) return;
    // Goes through feed() like the normal inputs, so a game's override sees the release too.
    if (VehicleController* vehicle = package->playerVehicle()) feed(*vehicle, VehicleInputs{});
}

void MobileDrivingControls::feed(VehicleController& vehicle, const VehicleInputs& inputs) {
    vehicle.setInputs(inputs);
}

}  // namespace bl
