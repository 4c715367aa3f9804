#pragma once

#include <vector>

#include "scenes/UiKit.h"

namespace bl {

class GameplayScript;
class Scene;
class destroyme;

// The level's heads-up display on the 1920x1080 canvases, wired into the director and the
// in-level manager: "RCCCanvas" (the driving controls, `controlbutton`, laid out by the saved
// "control" and "control2"), "Canvas" (speed, gearbox, lives, start-up text, pause, music, horn,
// instruction, minimap frame, result panels, banner places) and "LoadingCanvas" on top.
// The top-left banner (800x125) and the bottom-left rectangle (750x625) stay clear.
class GameplayHud {
  public:
    static void build(Scene& scene, GameplayScript& gps, destroyme& dm);
    // The banners a level shows: the top-left banner, and the bottom-left rectangle while
    // paused and on the result panels.
    static std::vector<UiKit::BannerSlot> banners();
};

}  // namespace bl
