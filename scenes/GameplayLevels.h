#pragma once

#include "scenes/levels/Placement.h"

namespace bl {

class DisplayText;
class GameplayScript;
class Scene;
class instruction;

// The level content of the gameplay scene from the level files: the level roots of every mode
// (one per level file, at least up to the saved level; only the saved level is built, the
// others stay empty), the spawn points `position`..`position3`, the environment roots
// `enviromet` 0..4 (the saved level's one built), the zone behaviours, and the objective and
// instruction texts. A level without a file is one error line; its environment still shows.
class GameplayLevels {
  public:
    static constexpr float kSpawnLift = 0.3f;  // the bus settles onto its wheels

    // Where the saved level's bus starts, on the ground.
    static Placement build(Scene& scene, GameplayScript& gps, DisplayText& objectives,
                           instruction& instructions);
};

}  // namespace bl
