#pragma once

namespace bl {

struct BusDesign;
class GameObject;

// The player bus's door as the stops drive it: "Door" directly under the bus's first child
// (the body it wears), with an animator whose states "dooropen" (out and back along the side)
// and "doorclose" (back into its frame) the stops play. Starts closed and disabled.
class BusDoor {
  public:
    static constexpr float kSwing = 1.2f;  // seconds the door takes to open or close

    // `look` is the worn body ("bus<i>"), which must be the vehicle's first child.
    static void build(GameObject& look, const BusDesign& d);
};

}  // namespace bl
