#include "shell/SaveKeys.h"

#include <stdexcept>

#include "shell/SceneTable.h"

namespace bl {

namespace {

void checkMode(int mode) {
    if (mode < 0 || mode >= SaveKeys::kModeCount)
        throw std::out_of_range("game mode " + std::to_string(mode) + " has no level keys");
}

}  // namespace

const char* SaveKeys::selectedLevel(int mode) {
    static constexpr const char* keys[kModeCount] = {"selectlevelmode", "selectlevelmode1",
                                                     "selectlevelmode2", "selectlevelmode3"};
    checkMode(mode);
    return keys[mode];
}

const char* SaveKeys::unlockedLevels(int mode) {
    static constexpr const char* keys[kModeCount] = {"modelevel", "mode1level", "mode2level",
                                                     "mode3level"};
    checkMode(mode);
    return keys[mode];
}

int SaveKeys::sceneForMode(int mode) {
    return mode == kRaceMode ? SceneTable::kRace : SceneTable::kGameplay;
}

}  // namespace bl
