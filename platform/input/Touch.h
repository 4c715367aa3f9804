/*
 * Plain data for one touch; a default one is unmoved and has just begun.
 */
#pragma once

#include <glm/glm.hpp>

namespace bl {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    Phase phase = Phase::Began;
};

}  // namespace bl
