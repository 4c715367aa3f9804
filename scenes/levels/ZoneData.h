#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "scenes/levels/Placement.h"

namespace bl {

// A trigger zone: the object's name and tag, where it stands, its box, and the behaviour put on
// it with that behaviour's fields by the names its script uses (empty behaviour: none).
struct ZoneData {
    std::string name;
    std::string tag;
    Placement placement;
    glm::vec3 size{4.0f};
    bool active = true;
    std::string behaviour;
    nlohmann::json fields = nlohmann::json::object();
};

}  // namespace bl
