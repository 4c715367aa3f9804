#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace bl {

class MinimapNavigation;

// A strip of compass points that slides with the player's heading; the point the player faces
// is under the middle tick.
class CompassBar : public Graphic {
  public:
    struct Mark {
        std::string label;
        float x;  // -1 (left end) .. 1 (right end)
    };

    Ref<MinimapNavigation> navigation;
    float fieldOfView = 150.0f;  // degrees across the bar
    glm::vec4 barColor{0.08f, 0.1f, 0.13f, 0.85f};

    CompassBar() : Graphic(false) {}
    void paint(UiPaint& paint) const override;

    // The points that show at a heading, with where they lie on the bar.
    static std::vector<Mark> marks(float heading, float fieldOfView);
};

}  // namespace bl
