/*
 * Builds a row of resolution buttons and keeps the marker on the one in use. A press goes through
 * `choose`, which applies the percentage, saves it and moves the marker; the first frame places
 * the marker from the renderer's current scale. Buttons, percentages and markers share one index.
 */
#include "scenes/RenderScaleChoice.h"

#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace bl {

RenderScaleChoice& RenderScaleChoice::build(UiKit& kit, GameObject& page, float y) {
    auto& choice = page.addComponent<RenderScaleChoice>();
    kit.label(page, "renderscalelabel", "Resolution", {0, 0}, {0, y}, {260, 60}, 40.0f, true)
        .setAlignment(Text::Align::Left);
    constexpr float kWidth = 200.0f, kPitch = 220.0f;
    for (std::size_t i = 0; i < kPercents.size(); ++i) {
        const std::string label = std::to_string(kPercents[i]) + " %";
        // The pitch exceeds the width by 20, which is the gap between buttons: the first sits at x
        // 330, the second at 550.
        Button& b = kit.button(page, "renderscale" + std::to_string(i), label, {0, 0},
                               {330.0f + kPitch * static_cast<float>(i), y - 15}, {kWidth, 90});
        // The binding carries its argument as text, so the index is written as a string here and
        // parsed back on the press.
        b.bind<RenderScaleChoice>(
            choice, "renderscale", std::to_string(i),
            [](RenderScaleChoice& c, const std::string& a) { c.choose(std::stoi(a)); });
        // As on the other choice rows: a bar along the chosen button's foot.
        GameObject& marker = kit.image(b.gameObject(), "marker", kit.palette().accent, {0.5f, 1},
                                       {0, -6}, {kWidth - 40, 10}, kit.rounded())
                                 .gameObject();
        // All markers start hidden; `onFirstFrame` shows the right one.
        marker.setActive(false);
        choice.markers_[i] = marker;
    }
    return choice;
}

void RenderScaleChoice::onFirstFrame() {
    const RenderSystem* render = engine().system<RenderSystem>();
    // Without a render system the full scale is marked.
    showMarker(render ? render->renderScale() : RenderScale::kFull);
}

void RenderScaleChoice::choose(int index) {
    if (index < 0 || index >= static_cast<int>(kPercents.size())) return;
    const int percent = kPercents[static_cast<std::size_t>(index)];
    if (RenderSystem* render = engine().system<RenderSystem>()) render->setRenderScale(percent);
    // Saved only where preferences exist; the new scale still applies and is marked without them.
    if (engine().hasPrefs()) engine().prefs().setInt(RenderScale::kKey, percent);
    showMarker(percent);
}

// A saved scale between the choices marks the nearest one.
void RenderScaleChoice::showMarker(int percent) {
    std::size_t nearest = 0;
    // The strict comparison settles a tie for the earlier entry: between neighbours 50 and 100,
    // listed in that order, 75 would mark 50.
    for (std::size_t i = 1; i < kPercents.size(); ++i)
        if (std::abs(kPercents[i] - percent) < std::abs(kPercents[nearest] - percent)) nearest = i;
    for (std::size_t i = 0; i < markers_.size(); ++i)
        if (markers_[i]) markers_[i]->setActive(i == nearest);
}

}  // namespace bl
