#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {

// On an opponent bus, before its driver's own logic every physics step: the driver's speed limit
// becomes the player bus's maximum speed plus one entry of `s` drawn from the game's seeded
// random source, anew every step.
class RaceOpponentPace : public Behaviour {
  public:
    std::vector<int> s = {60, -20, 30, -70, 80, 30, -40, 50};  // km/h

    int executionOrder() const override { return -5; }
    void everyPhysicsStep() override;
};

}  // namespace bl
