#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/input/InputCodes.h"

namespace bl {

// One input happening, from SDL or injected by a test or the automation driver.
struct InputEvent {
    enum class Type {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        TouchDown,
        TouchMove,
        TouchUp,
        GamepadAdded,
        GamepadRemoved,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMove,
        Acceleration,
        TextInput  // typed text, UTF-8, as the window's text input composes it
    };
    Type type = Type::PointerMove;
    glm::vec2 position{0.0f};  // window pixels, origin top-left (pointer and touch)
    int code = 0;              // MouseButton, Key, GamepadButton or GamepadAxis
    int id = 0;                // finger or gamepad
    float value = 0.0f;        // axis -1..1, wheel steps
    glm::vec3 vector{0.0f};    // acceleration
    bool repeat = false;       // a held key's auto-repeat
    std::string text{};        // TextInput

    static InputEvent pointerMove(glm::vec2 p) { return {Type::PointerMove, p}; }
    static InputEvent pointerDown(glm::vec2 p, MouseButton b = MouseButton::Left) {
        return {Type::PointerDown, p, static_cast<int>(b)};
    }
    static InputEvent pointerUp(glm::vec2 p, MouseButton b = MouseButton::Left) {
        return {Type::PointerUp, p, static_cast<int>(b)};
    }
    static InputEvent keyDown(Key k, bool repeat = false) {
        InputEvent e{Type::KeyDown, {}, static_cast<int>(k)};
        e.repeat = repeat;
        return e;
    }
    static InputEvent keyUp(Key k) { return {Type::KeyUp, {}, static_cast<int>(k)}; }
    static InputEvent touch(Type t, int finger, glm::vec2 p) { return {t, p, 0, finger}; }
    static InputEvent gamepadButton(int pad, GamepadButton b, bool down) {
        return {
            down ? Type::GamepadButtonDown : Type::GamepadButtonUp, {}, static_cast<int>(b), pad};
    }
    static InputEvent gamepadAxis(int pad, GamepadAxis a, float v) {
        return {Type::GamepadAxisMove, {}, static_cast<int>(a), pad, v};
    }
    static InputEvent textInput(std::string utf8) {
        InputEvent e{Type::TextInput};
        e.text = std::move(utf8);
        return e;
    }
    static InputEvent acceleration(const glm::vec3& a) {
        return {Type::Acceleration, {}, 0, 0, 0.0f, a};
    }
};

}  // namespace bl
