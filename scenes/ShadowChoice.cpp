/*
 * Builds the On and Off buttons for shadows and keeps their marker bars in step with the choice. A
 * tap reaches choose(), which applies the value, stores it and moves the marker, skipping the
 * render system or the preferences when either is absent.
 */
#include "scenes/ShadowChoice.h"

#include <array>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShadowSetting.h"
#include "platform/ui/Button.h"
#include "scenes/SettingsChoiceRow.h"

namespace bl {

ShadowChoice& ShadowChoice::build(UiKit& kit, GameObject& page, float y) {
    auto& choice = page.addComponent<ShadowChoice>();
    SettingsChoiceRow::label(kit, page, "shadowslabel", "Shadows", y);
    const std::array<std::pair<const char*, bool>, 2> options{{{"On", true}, {"Off", false}}};
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& [label, on] = options[i];
        // Index 0 must stay On and 1 Off, because showMarker() addresses the bars by those
        // positions.
        Button& b = SettingsChoiceRow::button(kit, page, on ? "shadowson" : "shadowsoff", label,
                                              static_cast<int>(i), y, choice.markers_[i]);
        b.bind<ShadowChoice>(choice, "shadows", on ? "1" : "0",
                             [](ShadowChoice& c, const std::string& a) { c.choose(a == "1"); });
    }
    return choice;
}

// Takes the state from the render system rather than from the saved key, and uses the default only
// when there is no render system.
void ShadowChoice::onFirstFrame() {
    const RenderSystem* render = engine().system<RenderSystem>();
    showMarker(render ? render->shadows() : ShadowSetting::kDefault != 0);
}

void ShadowChoice::choose(bool on) {
    if (RenderSystem* render = engine().system<RenderSystem>()) render->setShadows(on);
    if (engine().hasPrefs()) engine().prefs().setInt(ShadowSetting::kKey, on ? 1 : 0);
    showMarker(on);
}

void ShadowChoice::showMarker(bool on) {
    if (markers_[0]) markers_[0]->setActive(on);
    if (markers_[1]) markers_[1]->setActive(!on);
}

}  // namespace bl
