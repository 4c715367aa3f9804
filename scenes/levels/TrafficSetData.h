#pragma once

#include <string>
#include <vector>

#include "scenes/levels/Placement.h"

namespace bl {

// A named group of stationary cars that zones switch on and off together.
struct TrafficSetData {
    std::string name;
    bool active = true;
    std::vector<Placement> cars;
};

}  // namespace bl
