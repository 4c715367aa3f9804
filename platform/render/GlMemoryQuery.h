#pragma once

#include <SDL2/SDL.h>

namespace bl {

// Graphics memory in MB as the driver reports it (NVIDIA, AMD, or Mesa through GLX); 0 when it
// does not say. Kept apart because the X11 headers define macros that clash with ours.
class GlMemoryQuery {
  public:
    static int graphicsMemoryMB(SDL_Window* window);
};

}  // namespace bl
