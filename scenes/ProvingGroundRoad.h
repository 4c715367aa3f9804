#pragma once

namespace bl {

class Scene;

// The proving ground's road as a level gives it: a "Road" object whose road path holds the
// player's loop, so `drive-to` finds its way there as in a level.
class ProvingGroundRoad {
  public:
    static void add(Scene& scene);
};

}  // namespace bl
