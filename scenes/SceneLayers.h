#pragma once

#include <cstdint>

namespace bl {

class GameObject;

// The render layers of the gameplay scene. The minimap's icons lie on a layer only the minimap
// camera sees; small props, people, buildings and the skyline lie on the layers the chase
// camera draws only up to their own distances (`layercamera`).
class SceneLayers {
  public:
    static constexpr int kMinimapIcons = 8;
    static constexpr int kSmallProps = 10;
    static constexpr int kPeople = 11;
    static constexpr int kBuildings = 12;
    static constexpr int kSkyline = 13;

    // What the player's cameras draw, and what the minimap's live render draws.
    static constexpr std::uint32_t kWorldCameras = ~(1u << kMinimapIcons);
    static constexpr std::uint32_t kMinimap =
        ~((1u << kPeople) | (1u << kSkyline) | (1u << kSmallProps));

    // Puts an environment's or a level's built parts on their layers: "Buildings" and
    // "Skyline" by name, props and traffic sets as small props.
    static void assign(GameObject& root);
    static void setLayer(GameObject& object, int layer);
};

}  // namespace bl
