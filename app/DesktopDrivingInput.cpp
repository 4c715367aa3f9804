#include "app/DesktopDrivingInput.h"

#include "platform/input/InputSystem.h"

namespace bl {

bool DesktopDrivingInput::held(DrivingButton button) const {
    const InputSystem& in = input_;
    switch (button) {
        case DrivingButton::Gas:
            return in.key(Key::Up) || in.key(Key::W);
        case DrivingButton::Brake:
            return in.key(Key::Down) || in.key(Key::S) || in.gamepadButton(GamepadButton::B);
        case DrivingButton::Left:
            return in.key(Key::Left) || in.key(Key::A) || in.gamepadButton(GamepadButton::DpadLeft);
        case DrivingButton::Right:
            return in.key(Key::Right) || in.key(Key::D) ||
                   in.gamepadButton(GamepadButton::DpadRight);
        case DrivingButton::Handbrake:
            return in.key(Key::Space) || in.gamepadButton(GamepadButton::X);
        case DrivingButton::Headlights:
            return in.key(Key::H) || in.gamepadButton(GamepadButton::Y);
        case DrivingButton::Nitro:
            return in.key(Key::LeftShift) || in.key(Key::RightShift) ||
                   in.gamepadButton(GamepadButton::RightShoulder);
        default:
            return false;
    }
}

float DesktopDrivingInput::steerAxis() const {
    return input_.gamepadAxis(GamepadAxis::LeftX);
}

float DesktopDrivingInput::gasAxis() const {
    return input_.gamepadAxis(GamepadAxis::RightTrigger);
}

float DesktopDrivingInput::brakeAxis() const {
    return input_.gamepadAxis(GamepadAxis::LeftTrigger);
}

}  // namespace bl
