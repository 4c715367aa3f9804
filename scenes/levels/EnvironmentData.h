#pragma once

#include <string>
#include <vector>

#include "scenes/levels/AmbientData.h"
#include "scenes/levels/BlockData.h"
#include "scenes/levels/GroundData.h"
#include "scenes/levels/LightingData.h"
#include "scenes/levels/PropData.h"
#include "scenes/levels/RoadData.h"
#include "scenes/levels/SkylineData.h"

namespace bl {

// An environment file, read and checked: the place its levels are played in.
struct EnvironmentData {
    std::string file;
    int format = 0;
    int index = -1;  // its number in the catalog, when read through it
    std::string name;
    GroundData ground;
    LightingData lighting;
    SkylineData skyline;
    std::vector<RoadData> roads;
    std::vector<BlockData> blocks;
    std::vector<PropData> props;
    AmbientData ambient;
};

}  // namespace bl
