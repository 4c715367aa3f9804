#pragma once

namespace bl {

struct BusDesign;
class GameObject;

// The bus's own part of the car wash: an animator on the bus, disabled until the wash enables
// it, whose one state rocks the body it wears on its springs as the brushes push it, settling
// by the end of the pass. It moves only the body, never the bus, so the held bus keeps the
// place and heading the wash gives it.
class BusWash {
  public:
    static constexpr float kPass = 13.0f;  // seconds, the wash's pass

    static void build(GameObject& bus, const BusDesign& d);
};

}  // namespace bl
