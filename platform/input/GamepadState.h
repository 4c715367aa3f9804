/*
 * Plain state of one pad, filled by `InputSystem`: `held` and `axes` persist, while `pressed`
 * lasts one frame.
 */
#pragma once

#include <array>

#include "platform/input/InputCodes.h"

namespace bl {

struct GamepadState {
    int id = 0;
    std::array<bool, static_cast<int>(GamepadButton::Count)> held{};
    std::array<bool, static_cast<int>(GamepadButton::Count)> pressed{};  // this frame
    std::array<float, static_cast<int>(GamepadAxis::Count)> axes{};
};

}  // namespace bl
