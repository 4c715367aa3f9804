#include "platform/vehicle/MobileDrivingControls.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl {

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

void MobileDrivingControls::everyFrame() {
    VehiclePackage& package = VehiclePackage::of(engine());
    if (package.settings().inputSource != VehicleInputSource::Mobile) return;
    const VehicleInputs in = readInputs();
    VehicleController* vehicle = package.playerVehicle();
    if (!vehicle) return;
    const bool lights = headlightsButton && headlightsButton->held();
    if (lights && !headlightsWasHeld_) vehicle->lowBeamHeadlights = !vehicle->lowBeamHeadlights;
    headlightsWasHeld_ = lights;
    feed(*vehicle, in);
}

void MobileDrivingControls::onDeactivate() {
    VehiclePackage* package = engine().system<VehiclePackage>();
    if (!package || package->settings().inputSource != VehicleInputSource::Mobile) return;
    if (VehicleController* vehicle = package->playerVehicle()) feed(*vehicle, VehicleInputs{});
}

void MobileDrivingControls::feed(VehicleController& vehicle, const VehicleInputs& inputs) {
    vehicle.setInputs(inputs);
}

}  // namespace bl
