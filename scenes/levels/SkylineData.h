#pragma once

#include <glm/glm.hpp>

namespace bl {

// Far silhouettes around the ground: `count` towers on a ring of `radius` around the ground's
// centre, `minHeight`..`maxHeight` tall, chosen by `seed`. `count` 0: no skyline.
struct SkylineData {
    int count = 0;
    float radius = 400.0f;
    float minHeight = 20.0f;
    float maxHeight = 60.0f;
    glm::vec3 color{0.55f, 0.6f, 0.68f};
    int seed = 1;
};

}  // namespace bl
