/*
 * Hides the dressings first and then shows the one picked by the saved level, so a repeated
 * activation leaves no earlier choice visible.
 */
#include "level/enabledisable.h"

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SaveKeys.h"

namespace bl {

void enabledisable::onActivate() {
    for (const auto& entry : levels)
        if (entry) entry->setActive(false);
    const auto& shown =
        CheckedAccess::at(levels, engine().prefs().getInt(SaveKeys::selectedLevel(0)), "levels");
    if (shown) shown->setActive(true);
}

}  // namespace bl
