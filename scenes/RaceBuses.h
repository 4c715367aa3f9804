#pragma once

#include "race/gearshiftgameplay.h"

namespace bl {

class Scene;

// The race's buses, all inactive until the race manager picks them: the five player buses
// "Buses/racebus<i>" wearing garage bus <i> with the garage's shared materials (bought looks
// show), and the opponents "Rivals/rival<i>", garage buses in liveries of their own, each driven
// by the opponent driver. Every bus is a vehicle (rigid body, controller) with `levelcomplete`,
// tagged "Player" or "Finish" (its chassis too, so the zones see it). Each player bus carries
// its speed effect "speedparticle".
class RaceBuses {
  public:
    static constexpr int kPlayers = 5;
    static constexpr int kOpponents = 4;
    static constexpr float kRaceTopSpeed = 160.0f;      // km/h, the player buses
    static constexpr float kOpponentTopSpeed = 400.0f;  // km/h: the driver's limit governs

    static void build(Scene& scene, gearshiftgameplay& race);
};

}  // namespace bl
