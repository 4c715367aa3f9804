#pragma once

#include <array>

#include "platform/core/EngineSystem.h"
#include "platform/input/ControlBindings.h"
#include "platform/vehicle/DrivingInputSource.h"

namespace bl {

class InputSystem;
class UiSystem;

// Keyboard and gamepad as the driving buttons, through the player's `ControlBindings` (by
// default arrows or WASD drive and steer, space is the handbrake, shift the nitro, H the
// headlights; on a pad the d-pad steers, B brakes, X is the handbrake, Y the lights and the right
// shoulder the nitro). The triggers are always the pedals and the left stick steers. While a focus
// panel is open (a pause or result panel over the level) the same keys work the panel and nothing
// drives; a key or pad input held while a panel was open stays ignored until it is let go, so the
// bus does not steer on from a key that closed the panel.
class DesktopDrivingInput : public EngineSystem, public DrivingInputSource {
  public:
    // Without a UI (null) the keys always drive. Add after the UI system, so that its input
    // step sees the panel of this frame.
    // Without bindings (null) the built-in ones drive; given ones must outlive this.
    explicit DesktopDrivingInput(const InputSystem& input, const UiSystem* ui = nullptr,
                                 const ControlBindings* bindings = nullptr)
        : input_(input), ui_(ui), bindings_(bindings) {}

    void processInput() override;
    bool held(DrivingButton button) const override;
    float steerAxis() const override;
    float gasAxis() const override;
    float brakeAxis() const override;

  private:
    // The driving buttons, then the three axes.
    enum class Axis { Steer = static_cast<int>(DrivingButton::Count), Gas, Brake, End };
    static constexpr std::size_t kChannels = static_cast<std::size_t>(Axis::End);

    bool panelOpen() const;
    bool rawHeld(DrivingButton button) const;
    float rawAxis(Axis axis) const;
    bool channelInUse(std::size_t channel) const;
    // Whether `channel` may drive now.
    bool live(std::size_t channel) const { return !panelOpen() && !ignored_[channel]; }
    float liveAxis(Axis axis) const;

    const InputSystem& input_;
    const UiSystem* ui_;
    const ControlBindings* bindings_;
    ControlBindings builtIn_;
    std::array<bool, kChannels> ignored_{};  // held since a panel was open
    bool panelWasOpen_ = false;              // at the previous input step
};

}  // namespace bl
