#pragma once

#include "platform/core/Behaviour.h"

namespace bl {

// Marks the button that Escape or the pad's Start press while no focus panel is open, as when
// the player is driving: a HUD's pause button. It must be reachable as for a click (not hidden
// under an ad or a cover); with several, the top-most one is pressed.
class EscapeAction : public Behaviour {};

}  // namespace bl
