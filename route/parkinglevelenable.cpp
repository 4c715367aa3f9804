/*
 * On the first frame switches every course off, then on the one whose index is saved for mode 1,
 * so a course left active in the scene does not show beside it.
 */
#include "route/parkinglevelenable.h"

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SaveKeys.h"

namespace bl {

void parkinglevelenable::onFirstFrame() {
    for (const auto& course : level) course->setActive(false);
    const int selected = engine().prefs().getInt(SaveKeys::selectedLevel(1));
    CheckedAccess::at(level, selected, "level")->setActive(true);
}

}  // namespace bl
