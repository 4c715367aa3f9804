#pragma once

#include <glm/glm.hpp>

namespace bl {

// Where a thing of a level stands: metres, y up, and its heading in degrees (0 faces +z, positive
// turns toward +x), the runtime's yaw.
struct Placement {
    glm::vec3 position{0.0f};
    float heading = 0.0f;
};

}  // namespace bl
