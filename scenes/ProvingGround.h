#pragma once

namespace bl {

class Scene;

// A development scene the game never loads (build index 100): flat ground, a ramp, a looped
// road of waypoints with an opponent bus on it, a straight runway with a player bus, two
// trigger zones across the runway and a fuel station.
class ProvingGround {
  public:
    static constexpr int kBuildIndex = 100;
    static constexpr float kPlayerMaxSpeed = 60.0f;  // km/h
    static constexpr float kOpponentLimit = 40.0f;   // km/h
    static void build(Scene& scene);
};

}  // namespace bl
