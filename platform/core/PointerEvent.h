#pragma once

#include <glm/glm.hpp>

namespace bl {

// A pointer (mouse or touch) event in window pixels, origin top-left.
struct PointerEvent {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    int pointerId = 0;  // 0 = mouse / first finger
};

}  // namespace bl
