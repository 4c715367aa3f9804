#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace bl {

// A city block filled with buildings: the rectangle from `from` to `to` (x, z) is cut into
// `lots` (across x, along z) lots, each a building of a height between `minHeight` and
// `maxHeight` and one of `colors`, chosen by `seed` so the same file always gives the same town.
struct BlockData {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    glm::ivec2 lots{1};
    float minHeight = 6.0f;
    float maxHeight = 20.0f;
    std::vector<glm::vec3> colors;
    int seed = 1;
};

}  // namespace bl
