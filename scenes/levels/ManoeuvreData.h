#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace bl {

// How a careful driver gets into a zone that the road alone does not lead into: legs driven one
// after the other, each forwards or in reverse, stopping between them. The first leg starts
// where the road way from the bus ends; the last ends in the zone.
struct ManoeuvreLeg {
    bool reverse = false;
    float width = 8.0f;  // m of clear ground along the leg
    std::vector<glm::vec2> points;
};

struct ManoeuvreData {
    std::string zone;
    std::vector<ManoeuvreLeg> legs;
};

}  // namespace bl
