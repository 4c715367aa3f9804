/*
 * Starts typing the text into the label on each activation, first swapping in the level's
 * objective when the saved mode is the race.
 */
#include "race/textwrite.h"

#include "level/Typewriter.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "race/gearshiftgameplay.h"
#include "shell/SaveKeys.h"

namespace bl {

void textwrite::onActivate() {
    const PrefStore& p = engine().prefs();
    constexpr int kRaceMode = SaveKeys::kRaceMode;
    // In race mode gsgp must already be set. Other modes leave displayString untouched.
    if (p.getInt(SaveKeys::kMode) == kRaceMode)
        displayString =
            CheckedAccess::at(gearshiftgameplay::gsgp->objectivetext,
                              p.getInt(SaveKeys::selectedLevel(kRaceMode)), "objectivetext");
    // Appends to what the label shows: it is not cleared first.
    startRoutine(Typewriter::type(textObject, displayString, letterDelay));
}

void textwrite::onFirstFrame() {
    tw = this;
}

}  // namespace bl
