/*
 * Forwards this behaviour's first frame to the shop's restoreApplied.
 */
#include "customization/AppliedLooks.h"

#include "customization/customization.h"

namespace bl {

void AppliedLooks::onFirstFrame() {
    shop->restoreApplied();
}

}  // namespace bl
