#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/GamepadState.h"
#include "platform/input/InputBackend.h"
#include "platform/input/Touch.h"

namespace bl {

// Pointer, touches, keyboard, gamepads and acceleration, updated once a frame in the input step.
// Events from the backend and injected ones go through the same path, so headless runs see the
// same state a window would.
class InputSystem : public EngineSystem {
  public:
    static constexpr float kStickDeadZone = 0.2f;

    explicit InputSystem(std::unique_ptr<InputBackend> backend = nullptr);

    InputBackend& backend() { return *backend_; }
    // Applied at the next input step, after the backend's own events.
    void inject(const InputEvent& event) { injected_.push_back(event); }
    void processInput() override;
    // This frame's events in order (the UI replays them to catch a press and release in one frame).
    const std::vector<InputEvent>& frameEvents() const { return frame_; }

    glm::vec2 pointerPosition() const { return pointer_; }
    glm::vec2 pointerDelta() const { return pointerDelta_; }
    bool pointerHeld(MouseButton b = MouseButton::Left) const { return mouseHeld_[index(b)]; }
    bool pointerPressed(MouseButton b = MouseButton::Left) const { return mousePressed_[index(b)]; }
    bool pointerReleased(MouseButton b = MouseButton::Left) const {
        return mouseReleased_[index(b)];
    }
    float wheel() const { return wheel_; }
    const std::vector<Touch>& touches() const { return touches_; }

    bool key(Key k) const { return keyHeld_[index(k)]; }
    bool keyDown(Key k) const { return keyPressed_[index(k)]; }
    bool keyUp(Key k) const { return keyReleased_[index(k)]; }

    const std::vector<GamepadState>& gamepads() const { return pads_; }
    // Any pad.
    bool gamepadButton(GamepadButton b) const;
    bool gamepadButtonDown(GamepadButton b) const;
    // The first pad, dead zone applied.
    float gamepadAxis(GamepadAxis a) const;

    // "Horizontal", "Vertical" (keys and left stick), "Mouse X", "Mouse Y" (pointer or first
    // touch movement this frame), "Mouse ScrollWheel"; 0 for other names.
    float axis(std::string_view name) const;
    // Device tilt. The desktop has none: keys A/D (x) and W/S (y), else the first gamepad's left
    // stick, stand in; z is -1 (lying flat, screen up). An injected reading wins once set.
    glm::vec3 acceleration() const;

  private:
    template <class E>
    static std::size_t index(E e) {
        return static_cast<std::size_t>(e);
    }
    void beginFrame();
    void apply(const InputEvent& e);
    void applyTouch(const InputEvent& e);
    GamepadState* pad(int id);

    std::unique_ptr<InputBackend> backend_;
    std::vector<InputEvent> injected_;
    std::vector<InputEvent> frame_;
    glm::vec2 pointer_{0.0f};
    glm::vec2 pointerDelta_{0.0f};
    float wheel_ = 0.0f;
    std::array<bool, 3> mouseHeld_{}, mousePressed_{}, mouseReleased_{};
    std::array<bool, static_cast<int>(Key::Count)> keyHeld_{}, keyPressed_{}, keyReleased_{};
    std::vector<Touch> touches_;
    std::vector<GamepadState> pads_;
    bool accelerationSet_ = false;
    glm::vec3 acceleration_{0.0f, 0.0f, -1.0f};
};

}  // namespace bl
