#pragma once

namespace bl {

// What the last frame held, whichever backend drew it.
struct RenderStats {
    int cameras = 0;
    int drawn = 0;   // mesh parts sent to the backend
    int culled = 0;  // renderers left out by view distance, layer mask or frustum
    int particles = 0;
    int overlayQuads = 0;
};

}  // namespace bl
