#pragma once

#include <glm/glm.hpp>
#include <string>

namespace bl {

class GameObject;
class MeshBuilder;

// The fuel station's pump on its island beside a "FuelRefill" zone, on the bus's left where
// the filler is, with a hose hanging in its holster on the far side. The held bus stands on
// the zone, so in the bus's own space the pump's outlet is at `outlet()` (over the bus's
// ground), and the attendant's hose runs from there to the filler.
class FuelPump {
  public:
    static constexpr glm::vec3 kAt{-3.4f, 0.0f, -2.8f};  // on the zone's ground, zone space
    static constexpr float kOutletHeight = 1.15f;

    static void build(GameObject& zone);
    static glm::vec3 outlet(float ground) {
        return kAt + glm::vec3(0.32f, ground + kOutletHeight, 0.0f);
    }
    // A hose from `from` to `to` sagging `sag` below the straight line, as boxes.
    static void hose(MeshBuilder& mb, const glm::vec3& from, const glm::vec3& to, float sag);
};

}  // namespace bl
