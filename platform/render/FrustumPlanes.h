#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/render/Bounds.h"

namespace bl {

// The six planes of a view-projection's clip volume, for culling boxes (a camera's view, the
// sun's shadow box).
struct FrustumPlanes {
    std::array<glm::vec4, 6> planes{};

    static FrustumPlanes of(const glm::mat4& viewProjection);
    // True when the box lies wholly outside one of the planes.
    bool excludes(const Bounds& b) const;
};

}  // namespace bl
