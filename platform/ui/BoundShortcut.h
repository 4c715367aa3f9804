#pragma once

#include "platform/input/ControlAction.h"
#include "platform/input/ControlBindings.h"
#include "platform/ui/KeyShortcut.h"

namespace bl {

// A `KeyShortcut` on the player's keys and pad button for `action` (the engine's
// `ControlBindings` service; the built-in ones when there is none). A label of its button that
// ends in a key in brackets, "ENGINE (E)", names the action's first key each time it shows.
// `key()` and `pad()` stay the built-in ones; what presses the button is `matchesKey`/`matchesPad`.
class BoundShortcut : public KeyShortcut {
  public:
    explicit BoundShortcut(ControlAction action);

    bool matchesKey(Key key) const override;
    bool matchesPad(GamepadButton button) const override;
    void onActivate() override;

  private:
    const ControlBindings& bindings() const;

    ControlAction action_;
    ControlBindings builtIn_;
};

}  // namespace bl
