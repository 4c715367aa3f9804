#pragma once

namespace bl {

class GameObject;

// What a player sees of a stop zone: the marker (corner posts and a sign floating over the
// bay, the zone's own renderer) and the ground marking child "plane colou f" over the zone's
// footprint. The stop hides both when the bus arrives.
class StopMarkers {
  public:
    // Dresses a zone with a box collider; the wash's inner zones are left bare.
    static void dress(GameObject& zone);
    static bool isMarked(const GameObject& zone);
};

}  // namespace bl
