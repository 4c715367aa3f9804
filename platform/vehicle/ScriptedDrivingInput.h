#pragma once

#include <array>

#include "platform/vehicle/DrivingInputSource.h"

namespace bl {

// Buttons held by code: the automation driver's `input` command and tests.
class ScriptedDrivingInput : public DrivingInputSource {
  public:
    bool held(DrivingButton button) const override {
        return held_[static_cast<std::size_t>(button)];
    }
    void setHeld(DrivingButton button, bool on) { held_[static_cast<std::size_t>(button)] = on; }
    void releaseAll() { held_.fill(false); }

  private:
    std::array<bool, static_cast<std::size_t>(DrivingButton::Count)> held_{};
};

}  // namespace bl
