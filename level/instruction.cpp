/*
 * Looks up the instruction for the saved level, plays the panel's sound and hands the text to a
 * typing routine.
 */
#include "level/instruction.h"

#include "level/Typewriter.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"
#include "shell/SaveKeys.h"
#include "shell/SoundManager.h"

namespace bl {

void instruction::onActivate() {
    // The label is emptied first, so the last text is gone before typing begins.
    displayString.clear();
    instructiontext->setText("");
    // The route mode's level key, whatever the mode.
    const int level = engine().prefs().getInt(SaveKeys::selectedLevel(0));
    displayString = CheckedAccess::at(text, level, "text");
    SoundManager::_SoundManager->playtriggerObjectiveOpenSound();
    startRoutine(Typewriter::type(instructiontext, displayString, letterDelay));
}

}  // namespace bl
