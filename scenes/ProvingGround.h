#pragma once

#include <vector>

#include "platform/vehicle/PathPoint.h"

namespace bl {

class Scene;

// A development scene the game never loads (build index 100): flat ground, a ramp, a looped
// road of waypoints with an opponent bus on it, a straight runway with a player bus, two
// trigger zones across the runway, a fuel station, and the player's road: a loop up the runway,
// round a right-angle corner and a gentle curve, with a "Depot" zone on its far side and a
// "Field" zone off it.
class ProvingGround {
  public:
    static constexpr int kBuildIndex = 100;
    static constexpr float kPlayerMaxSpeed = 60.0f;  // km/h
    static constexpr float kOpponentLimit = 40.0f;   // km/h
    static constexpr float kRoadWidth = 10.0f;
    static void build(Scene& scene);
    // The player's road, a closed loop (the last point joins the first), clockwise from the
    // runway.
    static std::vector<PathPoint> road();
};

}  // namespace bl
