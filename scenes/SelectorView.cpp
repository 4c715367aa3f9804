/*
 * Redraws the design board from the preferences and the selector's vehicle list. refresh() opens
 * the row whose kind word equals the stored "type" and colours the tabs to match; an unknown or
 * empty word opens none and brings up the hint.
 */
#include "scenes/SelectorView.h"

#include "customization/customizationnew.h"
#include "menu/MainmenuScript.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefKey.h"
#include "platform/prefs/PrefStore.h"
#include "scenes/BusMaterials.h"
#include "scenes/BusPrefabs.h"
#include "shell/SaveKeys.h"

namespace bl {

void SelectorView::refresh() {
    const std::string type = engine().prefs().getString("type");
    bool open = false;
    for (int k = 0; k < kKinds; ++k) {
        const bool shown = type == kTypes[static_cast<std::size_t>(k)];
        rows[static_cast<std::size_t>(k)].row->setActive(shown);
        tabs[static_cast<std::size_t>(k)]->setColor(shown ? openTab : tab);
        if (shown) showRow(k, type);
        open = open || shown;
    }
    hint->setActive(!open);
    const int bus = MainmenuScript::browsedBus(engine().prefs());
    // A browsed number outside the known buses gives an empty name rather than a lookup.
    busName->setText(bus >= 0 && bus < BusMaterials::kBuses ? BusPrefabs::displayName(bus) : "");
}

// The item object the selector remembers for the bus in "currentbus", if it has one there.
const GameObject* SelectorView::chosen() const {
    const int bus = engine().prefs().getInt(SaveKeys::kCurrentBus);
    if (bus < 0 || bus >= static_cast<int>(selector->vehicle.size())) return nullptr;
    return selector->vehicle[static_cast<std::size_t>(bus)].get();
}

void SelectorView::showRow(int kind, const std::string& type) {
    const PrefStore& prefs = engine().prefs();
    const int garage = MainmenuScript::browsedBus(prefs);
    // Two numbers are in play: picks are stored under v, the value saved for the browsed bus,
    // while kept items are stored under the browsed bus itself.
    const int v = prefs.getInt(PrefKey::compose(SaveKeys::kCurrentBus, garage));
    const std::string pickedKey = PrefKey::compose("selected", v, type);
    // No item has index -1, so without a saved pick every button reads "Pick".
    const int picked = prefs.hasKey(pickedKey) ? prefs.getInt(pickedKey) : -1;
    Row& row = rows[static_cast<std::size_t>(kind)];
    const GameObject* last = chosen();
    for (std::size_t n = 0; n < row.frames.size(); ++n) {
        const int item = static_cast<int>(n);
        // A null `last` matches no frame, since each one has its tile as parent.
        row.frames[n]->setActive(row.frames[n]->parent() == last);
        row.picks[n]->setText(picked == item ? "Picked" : "Pick");
        const std::string kept =
            PrefKey::compose(kBuyWords[static_cast<std::size_t>(kind)], garage, item);
        row.keeps[n]->setText(prefs.hasKey(kept) ? "Kept" : "Keep");
    }
}

}  // namespace bl
