#pragma once

namespace bl {

class GameObject;

// A greeting house's door: when the greeter has gone back in, the stop starts its animator and
// the door swings shut behind them (from ajar to its own heading).
class HouseDoor {
  public:
    static constexpr float kAjar = 70.0f, kSwing = 1.0f;

    // Adds the animator, disabled, unless the object has one of its own.
    static void build(GameObject& door);
};

}  // namespace bl
