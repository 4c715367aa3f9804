#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "scenes/levels/AmbientData.h"
#include "scenes/levels/GroupData.h"
#include "scenes/levels/HillData.h"
#include "scenes/levels/ManoeuvreData.h"
#include "scenes/levels/PathData.h"
#include "scenes/levels/Placement.h"
#include "scenes/levels/PropData.h"
#include "scenes/levels/RaceData.h"
#include "scenes/levels/RoadData.h"
#include "scenes/levels/TrafficSetData.h"
#include "scenes/levels/ZoneData.h"

namespace bl {

// A level file, read and checked. `sharedRoads` are the roads of its environment, filled in when
// the level was read together with it: the level's road network is both lists.
struct LevelData {
    std::string file;
    int format = 0;
    int environment = 0;
    std::string objective;
    std::string instruction;
    Placement spawn;
    std::vector<RoadData> roads;
    std::vector<RoadData> sharedRoads;
    std::vector<ZoneData> zones;
    std::vector<TrafficSetData> traffic;
    std::vector<glm::vec3> coins;
    std::vector<PropData> props;
    std::vector<PathData> paths;
    std::vector<GroupData> groups;  // the course parts (CourseFile)
    std::vector<HillData> hills;
    std::vector<ManoeuvreData> manoeuvres;
    AmbientData ambient;
    std::optional<RaceData> race;  // a race track's own content
};

}  // namespace bl
