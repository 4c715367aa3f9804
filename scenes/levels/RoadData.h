#pragma once

#include <string>
#include <vector>

#include "scenes/levels/RoadPoint.h"

namespace bl {

// A road as its file gives it: a centre polyline with a width per point. Roads meet where they
// share a point; a closed road joins its last point back to its first.
struct RoadData {
    std::string name;
    std::vector<RoadPoint> points;
    bool closed = false;
    bool kerbs = true;
    bool centreLine = true;  // the dashed line down the middle
};

}  // namespace bl
