/*
 * On the first frame in the school mode, swaps the driving controls for the start-up text and the
 * bus's wash camera, and swaps them back after 13 seconds. In other modes it does nothing.
 */
#include "route/mode3levelenabling.h"

#include "level/destroyme.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "route/ZoneBus.h"
#include "shell/SaveKeys.h"

namespace bl {

void mode3levelenabling::onFirstFrame() {
    if (engine().prefs().getInt(SaveKeys::kMode) == kSchoolMode) startRoutine(startup());
}

Routine mode3levelenabling::startup() {
    destroyme& m = *destroyme::dm;
    m.controlbutton->setActive(false);
    m.startuptext->setActive(true);
    ZoneBus::show(*this, "Camerawash", true);
    co_await WaitSeconds{kStartupSeconds};
    ZoneBus::show(*this, "Camerawash", false);
    m.startuptext->setActive(false);
    m.controlbutton->setActive(true);
}

}  // namespace bl
