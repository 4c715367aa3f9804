#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "scenes/levels/Placement.h"

namespace bl {

// One prop made from a prefab of `PropPrefabs`; rows and arcs of the file are already spread
// into one entry per prop.
struct PropData {
    std::string prefab;
    std::string name;
    Placement placement;
    glm::vec3 scale{1.0f};
    std::optional<glm::vec3> color;  // the prefab's own colour when absent
};

}  // namespace bl
