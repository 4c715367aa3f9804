#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class Engine;
class GameObject;
class Scene;
struct AmbientData;

// Makes the ambient actors of level and environment files (registered with the level builder):
// under "Ambient", the lanes "Lanes/<lane>/WP<i>", four traffic sets "TrafficSets/<set>/vehicle<i>"
// (`busmove`; sets the file does not fill are empty), the passenger groups (`randompassenger` over
// inactive people), bystanders
// (`AnimatorAnimPlay`), soldiers (`SoldierScript`), radio zones (tag "xyz"), ground patches
// (`changeground`), and the dressing switches (`ONOFF`, `enabledisable`).
class AmbientActors {
  public:
    static void install(Engine& engine);
    static void build(const AmbientData& ambient, GameObject& root);
    // Gives every player bus a `trigrandomaudio` over the environment's traffic sets.
    static void wirePlayerBuses(GameObject& environment, const std::vector<Ref<GameObject>>& buses);
};

}  // namespace bl
