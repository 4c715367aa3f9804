/*
 * Builds a three-stop slider and feeds its position to the inherited lever logic once a frame,
 * then swaps the two gear buttons when that logic reports drive or reverse.
 */
#include "scenes/GearLever.h"

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace bl {

namespace {

// An empty reference is ignored, and setActive runs only on a real change of state.
void show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get(); o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

GearLever& GearLever::build(UiKit& kit, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                            Ref<GameObject> gearup, Ref<GameObject> geardown) {
    GameObject& box = kit.panel(parent, "gearlever", anchor, position, {300, 120});
    Slider& s = kit.slider(box, "lever", {0.5f, 0}, {0, 18}, {240, 40}, 0.0f, 2.0f, 0.0f);
    // Whole steps on 0..2 leave normalizedValue with just 0, 0.5 and 1.
    s.setWholeNumbers(true);
    const char* stops[] = {"D", "N", "R"};
    for (int i = 0; i < 3; ++i)
        kit.label(box, std::string("stop") + stops[i], stops[i], {0.5f, 1},
                  {-120.0f + 120.0f * static_cast<float>(i), -10}, {70, 50}, 36.0f, true);
    GearLever& lever = box.addComponent<GearLever>();
    lever.slider = s;
    lever.gearup = std::move(gearup);
    lever.geardown = std::move(geardown);
    return lever;
}

void GearLever::everyFrame() {
    // The slider is read before the base class runs, so that it works on this frame's value, not
    // the last one.
    if (Slider* s = slider.get()) value = s->normalizedValue();
    DashboardGearLever::everyFrame();
}

void GearLever::onPositionChanged(VehicleController& /*vehicle*/, int position) {
    if (position == Neutral) return;
    show(gearup, position == Drive);
    show(geardown, position == Reverse);
}

}  // namespace bl
