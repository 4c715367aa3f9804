/*
 * Hides one entry of `aa` according to the active scene and the saved mode, and shows the rest;
 * scene and mode pairs without a rule change nothing.
 */
#include "level/ONOFF.h"

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

constexpr int kMenuScene = 1, kGameplayScene = 2;
constexpr int kUntouched = -2;

}  // namespace

int ONOFF::hiddenEntry(int scene, int mode) {
    if (scene == kMenuScene) return 0;
    if (scene != kGameplayScene) return kUntouched;
    if (mode == 0) return 2;
    if (mode == 2) return 1;
    return kUntouched;
}

void ONOFF::onFirstFrame() {
    const int hidden =
        hiddenEntry(engine().activeSceneIndex(), engine().prefs().getInt(SaveKeys::kMode));
    if (hidden == kUntouched) return;
    // Entries that were off come back on here, before the chosen one is hidden.
    for (const auto& entry : aa) entry->setActive(true);
    CheckedAccess::at(aa, hidden, "aa")->setActive(false);
}

}  // namespace bl
