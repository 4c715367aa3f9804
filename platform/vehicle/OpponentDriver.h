#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/SpeedPlanner.h"

namespace bl {

class VehicleController;

// Drives the vehicle on its object along a waypoint path: `waypointsContainer`'s active
// children, in order. Steers at the next waypoint, holds `speedLimit` (km/h, may change every
// step) with throttle and brake, and slows ahead of sharp turns.
//
// The race sets two more things up. On load the path becomes `levelPaths` at `raceLevel` (when
// that entry exists; otherwise `waypointsContainer` stays as set). With `player` set, every
// physics step the limit becomes the player's maximum speed plus one entry of `s` drawn from the
// engine's seeded random source, so a race with the same seed replays the same limits.
class OpponentDriver : public Behaviour {
  public:
    using SpeedOffsets = std::array<int, 8>;
    static constexpr SpeedOffsets kRaceOffsets{60, -20, 30, -70, 80, 30, -40, 50};

    Ref<GameObject> waypointsContainer;
    std::vector<Ref<GameObject>> levelPaths;  // one waypoint path per race level
    int raceLevel = -1;
    Ref<VehicleController> player;  // whose maximum speed the limit follows
    SpeedOffsets s = kRaceOffsets;  // km/h on top of the player's maximum
    bool loop = true;               // after the last waypoint: back to the first, or stop
    float speedLimit = 60.0f;       // km/h
    float reachRadius = 6.0f;       // m: a waypoint this close counts as passed
    float lateralGrip = 3.0f;       // m/s² of sideways acceleration allowed in turns
    float brakingDecel = 3.0f;      // m/s² used to plan slowing before a turn

    int currentWaypoint = 0;
    int lapsCompleted = 0;
    bool finished = false;

    void onLoad() override;
    void everyPhysicsStep() override;
    // The limit for this step: the player's maximum plus a random entry of `s`; the current
    // limit when no player is set.
    float followPlayerLimit();

  protected:
    // One step of the driver's own logic; adaptations set the limit and then call it.
    void drive();

  private:
    SpeedPlanner planner() const { return {lateralGrip, brakingDecel}; }
    // m/s to drive now: the limit, or less where a turn or the path's end comes up.
    float targetSpeed(const std::vector<glm::vec3>& points, float speed) const;
    bool passed(const std::vector<glm::vec3>& points, const glm::vec3& pos) const;
    void advance(int count);
    Ref<VehicleController> vehicle_;  // the controller may be destroyed before the driver
};

}  // namespace bl
