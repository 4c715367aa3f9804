/*
 * Tells the vehicles which driving buttons and axes are active, after holding back input that
 * belongs to an open panel. processInput updates one flag per channel in each input step; held and
 * the axis getters consult that flag and the panel's present state as well as the raw keys and
 * pad. Buttons and axes share one index range, so the same flags cover both.
 */
#include "app/DesktopDrivingInput.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"

namespace bl {

bool DesktopDrivingInput::panelOpen() const {
    return ui_ && ui_->openPanel();
}

void DesktopDrivingInput::processInput() {
    // A key pressed on a panel that its press closed in this same step counts as the panel's.
    const bool open = panelWasOpen_ || panelOpen();
    // If a key closes the panel in step 5, panelWasOpen_ still gets it marked as ignored in that
    // step. In step 6 no panel counts as open, but the mark stays until the key reads as released.
    for (std::size_t c = 0; c < kChannels; ++c) {
        if (!channelInUse(c))
            ignored_[c] = false;
        else if (open)
            ignored_[c] = true;
    }
    panelWasOpen_ = panelOpen();
}

bool DesktopDrivingInput::channelInUse(std::size_t channel) const {
    if (channel < static_cast<std::size_t>(DrivingButton::Count))
        return rawHeld(static_cast<DrivingButton>(channel));
    return rawAxis(static_cast<Axis>(channel)) != 0.0f;
}

bool DesktopDrivingInput::held(DrivingButton button) const {
    const auto c = static_cast<std::size_t>(button);
    // The bound check comes first because live indexes ignored_.
    return c < kChannels && live(c) && rawHeld(button);
}

bool DesktopDrivingInput::rawHeld(DrivingButton button) const {
    // The cast below relies on both enums numbering their actions alike; a differing value for
    // Nitro stops the build.
    static_assert(static_cast<int>(DrivingButton::Nitro) == static_cast<int>(ControlAction::Nitro));
    if (button >= DrivingButton::Count) return false;
    const ControlBindings::Binding& b =
        (bindings_ ? *bindings_ : builtIn_).binding(static_cast<ControlAction>(button));
    for (Key k : b.keys)
        if (k != Key::Unknown && input_.key(k)) return true;
    return b.pad && input_.gamepadButton(*b.pad);
}

float DesktopDrivingInput::rawAxis(Axis axis) const {
    switch (axis) {
        case Axis::Steer:
            return input_.gamepadAxis(GamepadAxis::LeftX);
        case Axis::Gas:
            return input_.gamepadAxis(GamepadAxis::RightTrigger);
        case Axis::Brake:
            return input_.gamepadAxis(GamepadAxis::LeftTrigger);
        default:
            return 0.0f;
    }
}

float DesktopDrivingInput::liveAxis(Axis axis) const {
    return live(static_cast<std::size_t>(axis)) ? rawAxis(axis) : 0.0f;
}

float DesktopDrivingInput::steerAxis() const {
    return liveAxis(Axis::Steer);
}

float DesktopDrivingInput::gasAxis() const {
    return liveAxis(Axis::Gas);
}

float DesktopDrivingInput::brakeAxis() const {
    return liveAxis(Axis::Brake);
}

}  // namespace bl
