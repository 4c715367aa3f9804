#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "scenes/levels/PathSpec.h"
#include "scenes/levels/Placement.h"
#include "scenes/levels/PropSpec.h"
#include "scenes/levels/RoadSpec.h"
#include "scenes/levels/TrafficSetSpec.h"
#include "scenes/levels/ZoneSpec.h"

namespace bl {

// A level file, read and checked. `sharedRoads` are the roads of its environment, filled in when
// the level was read together with it: the level's road network is both lists.
struct LevelSpec {
    std::string file;
    int format = 0;
    int environment = 0;
    std::string objective;
    std::string instruction;
    Placement spawn;
    std::vector<RoadSpec> roads;
    std::vector<RoadSpec> sharedRoads;
    std::vector<ZoneSpec> zones;
    std::vector<TrafficSetSpec> traffic;
    std::vector<glm::vec3> coins;
    std::vector<PropSpec> props;
    std::vector<PathSpec> paths;
};

}  // namespace bl
