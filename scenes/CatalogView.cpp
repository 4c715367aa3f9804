#include "scenes/CatalogView.h"

#include <string>

#include "menu/MainmenuScript.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefKey.h"
#include "platform/prefs/PrefStore.h"
#include "platform/tween/Tween.h"
#include "scenes/BusMaterials.h"
#include "scenes/BusPrefabs.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {
constexpr float kFolded = 0.02f;  // below this width share the panel shows nothing usable
}

Tween* CatalogView::slide() const {
    return panel->getComponent<Tween>();
}

void CatalogView::onActivate() {
    // Leaving the screen mid-slide stopped the tween; it goes on the way it was going.
    if (Tween* t = slide(); t && !t->playing()) {
        if (closeButton->activeSelf())
            t->playForward();
        else
            t->playBackwards();
    }
    everyFrame();
}

void CatalogView::everyFrame() {
    content->setActive(panel->transform().localScale().x > kFolded);
    PrefStore& prefs = engine().prefs();
    coins->setText(std::to_string(prefs.getInt(SaveKeys::kTotalCoins)));
    const int bus = MainmenuScript::browsedBus(prefs);
    drive->setInteractable(prefs.getInt(PrefKey::compose(SaveKeys::kBusPrefix, bus)) == 1);
    busName->setText(bus >= 0 && bus < BusMaterials::kBuses ? BusPrefabs::displayName(bus) : "");
}

}  // namespace bl
