#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "scenes/levels/ManoeuvreData.h"
#include "scenes/levels/RoadPath.h"

namespace bl {

class GameObject;

// On a built level root: what the scene reads back from the level file — its texts, the spawn
// point object, the road network and the manoeuvres into its zones.
class LevelLayout : public Behaviour {
  public:
    std::string file;
    std::string objective;
    std::string instruction;
    int environment = 0;
    Ref<GameObject> spawnPoint;
    Ref<RoadPath> road;
    std::vector<ManoeuvreData> manoeuvres;  // the ways into zones that need reversing
};

}  // namespace bl
