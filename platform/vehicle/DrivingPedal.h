#pragma once

#include "platform/core/Behaviour.h"
#include "platform/vehicle/DrivingButton.h"

namespace bl {

// The state of one on-screen driving button. Held by the pointer (`pressed`, set by the UI), by
// code (`pressing`: the race holds the gas), or by a desktop key mapped to its role; its `input`
// rises and falls with the package's button sensitivity and gravity.
class DrivingPedal : public Behaviour {
  public:
    DrivingPedal() = default;
    explicit DrivingPedal(DrivingButton role) : role(role) {}

    DrivingButton role = DrivingButton::Gas;
    bool pressed = false;
    bool pressing = false;
    float input = 0.0f;

    bool held() const { return held_; }
    // Advances `input` by one frame of `dt` seconds.
    void update(float dt, float sensitivity, float gravity);
    void everyFrame() override;

  private:
    bool held_ = false;
    std::uint64_t updatedFrame_ = 0;
};

}  // namespace bl
