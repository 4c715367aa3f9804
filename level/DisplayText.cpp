/*
 * Picks the objective for the saved mode on each activation, then starts a typewriter routine that
 * writes it to the text object. The choice comes first because the routine is handed displayString
 * as it stands at that moment.
 */
#include "level/DisplayText.h"

#include "level/Typewriter.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SaveKeys.h"
#include "shell/SoundManager.h"

namespace bl {

void DisplayText::onActivate() {
    chooseText();
    startRoutine(Typewriter::type(textObject, displayString, letterDelay));
}

void DisplayText::chooseText() {
    const PrefStore& p = engine().prefs();
    // Dereferenced before the mode is looked at, so the sound manager must exist even for modes
    // that play no sound.
    SoundManager& sound = *SoundManager::_SoundManager;
    // Each mode keeps its own selected level: mode 1 at level 3 shows TEXTTOSHOWMODE2[3].
    auto level = [&](int mode) { return p.getInt(SaveKeys::selectedLevel(mode)); };
    switch (p.getInt(SaveKeys::kMode)) {
        case 0:
            displayString = CheckedAccess::at(TEXTTOSHOWMODE1, level(0), "TEXTTOSHOWMODE1");
            sound.playObjectiveOpenSound();
            engine().log().info("dsf");
            break;
        case 1:
            displayString = CheckedAccess::at(TEXTTOSHOWMODE2, level(1), "TEXTTOSHOWMODE2");
            sound.playParkingObjectiveOpenSound();
            engine().log().info("ddfsf");
            break;
        case 2:
            displayString = CheckedAccess::at(TEXTTOSHOWMODE3, level(2), "TEXTTOSHOWMODE3");
            sound.playSchooldrivigObjectiveOpenSound();
            engine().log().info("dserewf");
            break;
        case 3:
            displayString = CheckedAccess::at(TEXTTOSHOWMODE4, level(3), "TEXTTOSHOWMODE4");
            break;
        case 4:
            break;  // the text the scene set
        default:
            // Reached by a negative mode or one above 4.
            displayString = kFallback;
            break;
    }
}

void DisplayText::onFirstFrame() {
    dt = this;
}

}  // namespace bl
