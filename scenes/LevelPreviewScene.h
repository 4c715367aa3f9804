#pragma once

namespace bl {

class Scene;

// A development scene the game never loads (build index 101): one level of the catalog with its
// environment, seen from the driver's seat at its spawn point or from above, so a level file can
// be looked at and screenshotted. It reads the saved values "levelpreview_mode",
// "levelpreview_level" and "levelpreview_view" (0 driver, 1 above), never the game's own keys.
class LevelPreviewScene {
  public:
    static constexpr int kBuildIndex = 101;
    static void build(Scene& scene);
};

}  // namespace bl
