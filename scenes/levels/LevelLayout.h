#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "scenes/levels/RoadPath.h"

namespace bl {

class GameObject;

// On a built level root: what the scene reads back from the level file — its texts, the spawn
// point object and the road network.
class LevelLayout : public Behaviour {
  public:
    std::string file;
    std::string objective;
    std::string instruction;
    int environment = 0;
    Ref<GameObject> spawnPoint;
    Ref<RoadPath> road;
};

}  // namespace bl
