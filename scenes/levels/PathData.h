#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace bl {

// A named line of waypoints for something that drives or walks by itself (an opponent, an
// ambient bus): built as an object of that name with one child per point, in order.
struct PathData {
    std::string name;
    std::vector<glm::vec3> points;
};

}  // namespace bl
