#include "platform/render/RenderScale.h"

#include <algorithm>

namespace bl {

int RenderScale::clamp(int percent) {
    return std::clamp(percent, kLowest, kFull);
}

glm::ivec2 RenderScale::scaled(glm::ivec2 size, int percent) {
    const int p = clamp(percent);
    // Rounded to the nearest pixel, so 100 % is the size itself.
    const glm::ivec2 out = (size * p + kFull / 2) / kFull;
    return glm::max(out, glm::ivec2(1));
}

}  // namespace bl
