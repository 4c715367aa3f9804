#pragma once

namespace bl {

class Scene;

// What the proving ground looks like in the window: ground, roads, ramp, zone markings, the two
// buses' bodies and a camera that follows the player's bus. Added after `ProvingGround::build`,
// which stays the physics-only scene the vehicle tests and benchmarks run.
class ProvingGroundView {
  public:
    static void add(Scene& scene);
};

}  // namespace bl
