/*
 * Picks save keys by using the mode as a table index, and names the scene that plays a mode.
 */
#include "shell/SaveKeys.h"

#include "platform/core/CheckedAccess.h"
#include "shell/SceneTable.h"

namespace bl {

const char* SaveKeys::selectedLevel(int mode) {
    static constexpr const char* keys[kModeCount] = {"selectlevelmode", "selectlevelmode1",
                                                     "selectlevelmode2", "selectlevelmode3"};
    return CheckedAccess::at(keys, mode, "selected-level keys");
}

const char* SaveKeys::unlockedLevels(int mode) {
    // The digit sits mid-word here, unlike the table above; a changed spelling would no longer
    // find existing saves.
    static constexpr const char* keys[kModeCount] = {"modelevel", "mode1level", "mode2level",
                                                     "mode3level"};
    return CheckedAccess::at(keys, mode, "unlocked-level keys");
}

int SaveKeys::sceneForMode(int mode) {
    // Any value but 3 gives the gameplay scene, with no range check.
    return mode == kRaceMode ? SceneTable::kRace : SceneTable::kGameplay;
}

}  // namespace bl
