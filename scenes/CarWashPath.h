#pragma once

namespace bl {

class GameObject;

// The car wash carries the held bus from its bay to the wash exit by moving `busparent`: an
// animator on it, disabled until the wash starts it, whose one state moves it from where it
// stands by the way from the "CarWash" zone to the "CarWashEnd" zone, in the wash's time.
class CarWashPath {
  public:
    static constexpr float kPassage = 13.0f;  // the wash's pass, in seconds

    // Adds the animator when `level` has both wash zones; a level without them gets nothing.
    static void build(GameObject& busparent, const GameObject& level);
};

}  // namespace bl
