#pragma once

#include "platform/ui/KeyShortcut.h"

namespace bl {

// Marks the button that Escape or the pad's Start press while no focus panel is open, as when
// the player is driving: a HUD's pause button.
class EscapeAction : public KeyShortcut {
  public:
    EscapeAction() : KeyShortcut(Key::Escape, GamepadButton::Start) {}
};

}  // namespace bl
