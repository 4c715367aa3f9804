#pragma once

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace bl {

class MinimapNavigation;
class MapProfile;
struct MinimapReading;

// The round minimap: the map texture cut to a circle, the targets' indicators (map images;
// a live render shows the scene's own icons), and the player's arrow turned to its heading.
class MinimapDisplay : public Graphic {
  public:
    static constexpr int kSegments = 48;

    Ref<MinimapNavigation> navigation;
    glm::vec4 playerColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 outlineColor{0.05f, 0.06f, 0.08f, 1.0f};

    MinimapDisplay() : Graphic(false) {}
    void paint(UiPaint& paint) const override;

    // Texture coordinates of a point of the minimap (minimap units, y north).
    static glm::vec2 mapUv(const MapProfile& profile, const MinimapReading& reading,
                           const glm::vec2& offset);

  private:
    void paintMap(UiPaint& p, glm::vec2 c, float radius) const;
    void paintMarkers(UiPaint& p, glm::vec2 c, float radius) const;
    void paintPlayer(UiPaint& p, glm::vec2 c, float radius) const;
};

}  // namespace bl
