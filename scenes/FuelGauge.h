#pragma once

#include <glm/glm.hpp>

namespace bl {

class GameObject;
class Image;
class UiKit;

// The fuel gauge of a driving display: a bar whose fill amount (0 … 1) is the gauge level,
// published as the menu script's `fuelimage`, which the fuel stations fill.
class FuelGauge {
  public:
    // Under `parent` at `anchor` + `position` (pivot at the anchor), 300 x 70 units.
    static Image& build(UiKit& kit, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                        float level);
};

}  // namespace bl
