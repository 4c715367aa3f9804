#pragma once

#include <glm/glm.hpp>
#include <string>

namespace bl {

// The flat ground of an environment: a rectangle on y = 0 around `center` (x, z). Everything of
// its levels stands inside it.
struct GroundData {
    glm::vec2 center{0.0f};
    glm::vec2 size{400.0f};
    std::string surface = "grass";

    bool contains(const glm::vec3& p, float margin = 0.0f) const {
        const glm::vec2 d = glm::abs(glm::vec2(p.x, p.z) - center);
        return d.x <= size.x * 0.5f - margin && d.y <= size.y * 0.5f - margin;
    }
};

}  // namespace bl
