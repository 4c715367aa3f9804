#include "scenes/RenderScaleChoice.h"

#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "scenes/SettingsChoiceRow.h"

namespace bl {

RenderScaleChoice& RenderScaleChoice::build(UiKit& kit, GameObject& page, float y) {
    auto& choice = page.addComponent<RenderScaleChoice>();
    SettingsChoiceRow::label(kit, page, "renderscalelabel", "Resolution", y);
    for (std::size_t i = 0; i < kPercents.size(); ++i) {
        const std::string label = std::to_string(kPercents[i]) + " %";
        const int index = static_cast<int>(i);
        Button& b = SettingsChoiceRow::button(kit, page, "renderscale" + std::to_string(i), label,
                                              index, y, choice.markers_[i]);
        b.bind<RenderScaleChoice>(
            choice, "renderscale", std::to_string(i),
            [](RenderScaleChoice& c, const std::string& a) { c.choose(std::stoi(a)); });
    }
    return choice;
}

void RenderScaleChoice::onFirstFrame() {
    const RenderSystem* render = engine().system<RenderSystem>();
    showMarker(render ? render->renderScale() : RenderScale::kFull);
}

void RenderScaleChoice::choose(int index) {
    if (index < 0 || index >= static_cast<int>(kPercents.size())) return;
    const int percent = kPercents[static_cast<std::size_t>(index)];
    if (RenderSystem* render = engine().system<RenderSystem>()) render->setRenderScale(percent);
    if (engine().hasPrefs()) engine().prefs().setInt(RenderScale::kKey, percent);
    showMarker(percent);
}

// A saved scale between the choices marks the nearest one.
void RenderScaleChoice::showMarker(int percent) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < kPercents.size(); ++i)
        if (std::abs(kPercents[i] - percent) < std::abs(kPercents[nearest] - percent)) nearest = i;
    for (std::size_t i = 0; i < markers_.size(); ++i)
        if (markers_[i]) markers_[i]->setActive(i == nearest);
}

}  // namespace bl
