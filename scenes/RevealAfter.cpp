/*
 * Adds up frame time while the target is hidden, then shows it once `delay` is reached.
 */
#include "scenes/RevealAfter.h"

#include "platform/core/Engine.h"

namespace bl {

void RevealAfter::everyFrame() {
    if (!target || target->activeSelf()) {
        hiddenFor_ = 0.0;
        return;
    }
    hiddenFor_ += engine().time().deltaTime();
    if (hiddenFor_ >= delay) target->setActive(true);
}

}  // namespace bl
