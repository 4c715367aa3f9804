#pragma once

namespace bl {

class Scene;

// Scene 2: the level the saved values name ("mode", its selected-level key, "currentbus"),
// built from its level file, with the director `GameplayScript`, the in-level manager
// `destroyme`, the five buses, the heads-up display, the cameras and the level sounds.
class GameplayScene {
  public:
    static void build(Scene& scene);
};

}  // namespace bl
