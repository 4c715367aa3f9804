#pragma once

#include <glm/glm.hpp>

namespace bl {

// The resolution scale of the 3D view and overlay: weak machines draw fewer pixels, blown up to
// the window's size.
struct RenderScale {
    static constexpr const char* kKey = "renderscale";
    static constexpr int kLowest = 50;
    static constexpr int kFull = 100;

    // Percent within kLowest..kFull.
    static int clamp(int percent);
    // The drawn size for a window of `size` at `percent`; never below 1x1.
    static glm::ivec2 scaled(glm::ivec2 size, int percent);
};

}  // namespace bl
