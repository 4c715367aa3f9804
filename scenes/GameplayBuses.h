#pragma once

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class Scene;

// The five player buses of a level under "busparent", all inactive until the in-level manager
// picks one. Each is a vehicle ("playerbus<i>": rigid body, controller, tagged "Player", with
// `playercontrol` and `PLAYER`) wearing garage bus <i> ("bus<i>"), with the children the level
// switches: "Camerawash" (the bus-wash camera), "bubble", "mudd", "PASSENGER", "PASSENGER1".
class GameplayBuses {
  public:
    static constexpr int kCount = 5;
    // Above the vehicle camera, so the wash view shows while it is on.
    static constexpr int kWashCameraDepth = 1;

    struct Made {
        Ref<GameObject> busparent;
        std::array<Ref<GameObject>, kCount> bus;
        std::array<Ref<GameObject>, kCount> bodypart;  // "bus<i>/body": its paint shows dirt
    };

    static Made build(Scene& scene);
    static GameObject& buildBus(GameObject& parent, int index);
};

}  // namespace bl
