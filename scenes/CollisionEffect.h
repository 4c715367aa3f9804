#pragma once

namespace bl {

class Engine;

// The effect shown at a barrier the bus hit: the object template "Cam", sparks thrown up for as
// long as the hit holds the bus, and a red flash on the ground.
class CollisionEffect {
  public:
    static void install(Engine& engine);
};

}  // namespace bl
