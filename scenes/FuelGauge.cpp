/*
 * Builds the gauge from a caption, a dark track and a green fill lying exactly over the track, and
 * publishes the fill.
 */
#include "scenes/FuelGauge.h"

#include "menu/MainmenuScript.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace bl {

Image& FuelGauge::build(UiKit& kit, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                        float level) {
    GameObject& box = kit.panel(parent, "fuelgauge", anchor, position, {300, 70});
    kit.label(box, "fuellabel", "FUEL", {0, 0.5f}, {14, 0}, {80, 50}, 28.0f, true)
        .setColor(kit.palette().muted);
    kit.image(box, "fueltrack", {0.16f, 0.18f, 0.22f, 1.0f}, {0, 0.5f}, {100, 0}, {184, 30},
              kit.rounded())
        .setRaycastTarget(false);
    Image& fill = kit.image(box, "fuelimage", {0.3f, 0.85f, 0.4f, 1.0f}, {0, 0.5f}, {100, 0},
                            {184, 30}, kit.rounded());
    fill.setRaycastTarget(false);
    // The fill is cut off from the side rather than resized: a level of 0.25 shows 46 of its 184
    // units.
    fill.setFillMethod(Image::Fill::Horizontal);
    fill.setFillAmount(level);
    // One shared reference, so a gauge built later takes the place of this one.
    MainmenuScript::fuelimage = fill;
    return fill;
}

}  // namespace bl
