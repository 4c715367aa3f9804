#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/levels/RaceData.h"

namespace bl {

struct LevelData;

// Builds a race track's own content into its level root, after `LevelBuilder::build`: the start
// and finish markers ("PlayerStart", "EnemyStart", "PlayerEnd", lifted by `lift` so a vehicle
// placed on them rests on its wheels), the start grid's boxes, the traffic cars under "Cars"
// (tagged "Car", a trigger box; first child "warning"), the look of the boost pickups ("A":
// glowing chevrons) and checkpoints ("C": an arch over the road).
class RaceBuilder {
  public:
    struct Made {
        Ref<GameObject> playerStart, enemyStart, playerEnd;
        Ref<GameObject> opponentPath;  // the level's path the race names
    };

    static Made build(const LevelData& level, const RaceData& race, GameObject& levelRoot,
                      float lift);
};

}  // namespace bl
