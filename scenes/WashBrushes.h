#pragma once

namespace bl {

class GameObject;

// The car wash's brushes: each cleaning zone ("w", "m", "n") stands under a gantry with two
// upright brushes either side of the lane, and the foam and rinse zones ("m", "n") with a
// roller over the roof too. The brushes spin all the time (striped, so the turn shows), and
// the held bus is carried through them. Other zones get nothing.
class WashBrushes {
  public:
    static void build(GameObject& zone);
};

}  // namespace bl
