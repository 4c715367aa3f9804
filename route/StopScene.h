#pragma once

namespace bl {

class GameObject;

// What a stop reaches in the scene it plays in. The gameplay scene has the in-level manager and
// the level director (`dm`, `gps`); the race scene's levels carry stop zones too, and there the
// race manager (`gsgp`) holds the player bus and the driving controls and completes the level.
// The gameplay scene's pair is used wherever it is live, the race manager otherwise.
class StopScene {
  public:
    static GameObject& playerBus();
    static GameObject& controls();
    // The instruction panel; the race scene has none, so a race stop shows nothing there.
    static GameObject* instruction();
    static void complete();

  private:
    static bool inGameplayScene();
};

}  // namespace bl
