#pragma once

namespace bl {

// Build indices of the game's scenes. Indices 3 to 6 are never loaded.
class SceneTable {
  public:
    static constexpr int kSplash = 0;
    static constexpr int kMainMenu = 1;
    static constexpr int kGameplay = 2;
    static constexpr int kRace = 7;
};

}  // namespace bl
