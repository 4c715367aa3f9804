#pragma once

namespace bl {

class Engine;

// Lets level files place the route stops: registers `level1trigger` (with its optional `door`,
// the name of an object of the same level) in the engine's zone behaviour registry. The scene
// that builds route levels calls `install` before it builds them.
class RouteZones {
  public:
    static void install(Engine& engine);
};

}  // namespace bl
