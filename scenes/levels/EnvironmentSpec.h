#pragma once

#include <string>
#include <vector>

#include "scenes/levels/BlockSpec.h"
#include "scenes/levels/GroundSpec.h"
#include "scenes/levels/LightingSpec.h"
#include "scenes/levels/PropSpec.h"
#include "scenes/levels/RoadSpec.h"
#include "scenes/levels/SkylineSpec.h"

namespace bl {

// An environment file, read and checked: the place its levels are played in.
struct EnvironmentSpec {
    std::string file;
    int format = 0;
    int index = -1;  // its number in the catalog, when read through it
    std::string name;
    GroundSpec ground;
    LightingSpec lighting;
    SkylineSpec skyline;
    std::vector<RoadSpec> roads;
    std::vector<BlockSpec> blocks;
    std::vector<PropSpec> props;
};

}  // namespace bl
