#pragma once

#include "scenes/levels/Placement.h"

namespace bl {

class GameplayScript;
class Scene;
class destroyme;

// The gameplay scene's minimap and camera dressing: the minimap system ("MinimapSystem", with
// the game's set-up) and its top-down camera ("MinimapCamera"), one map profile per mode in
// `dm.profile`, the round display and compass bar in the manager's `map`, an icon over each
// target zone, the render layers, `layercamera` on the chase camera and a slow flight of the
// intro camera around the spawn point (`updatecamera`). Built after everything else.
class GameplayMinimap {
  public:
    static constexpr float kViewRadius = 80.0f;  // metres from the map's centre to its rim

    static void build(Scene& scene, GameplayScript& gps, destroyme& dm, const Placement& start);
};

}  // namespace bl
