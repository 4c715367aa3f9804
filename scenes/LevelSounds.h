#pragma once

namespace bl {

class GameObject;
class destroyme;

// The in-level manager's own sounds on its object: the music source and the level's tracks
// (track 3 plays at the start, 10 is silence), the horn source and the horns of buses 0 to 3.
class LevelSounds {
  public:
    static constexpr int kTracks = 4;
    static constexpr int kHornsPerBus = 4;

    static void build(GameObject& managerObject, destroyme& dm);
};

}  // namespace bl
