#pragma once

namespace bl {

class Scene;

// Build index 0: the ad manager and sound manager (both survive every load), messaging set-up,
// the quality choice, and the loading screen that leads to the main menu.
class SplashScene {
  public:
    static void build(Scene& scene);
};

}  // namespace bl
