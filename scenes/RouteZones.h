#pragma once

namespace bl {

class Engine;

// Lets level files place the route stops and the parking and school course zones: registers
// `level1trigger` (optional `door`, the name of an object of the same level), `parkingtrigger`
// (optional `barrier`: the gate arm the gate zone raises) and `mode3trigger` in the engine's zone
// behaviour registry. The scene that builds levels calls `install` before it builds them.
class RouteZones {
  public:
    static void install(Engine& engine);
};

}  // namespace bl
