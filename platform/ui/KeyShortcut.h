#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/input/InputCodes.h"

namespace bl {

// Gives the button it sits on a key, and optionally a pad button, that press it while no focus
// panel is open, as when the player is driving (the engine, the horn). It must be reachable as
// for a click (active, interactable, not under an ad or a cover); with several on one key, the
// top-most one is pressed. A held key presses once.
class KeyShortcut : public Behaviour {
  public:
    explicit KeyShortcut(Key key, std::optional<GamepadButton> pad = std::nullopt)
        : key_(key), pad_(pad) {}

    Key key() const { return key_; }
    std::optional<GamepadButton> pad() const { return pad_; }
    virtual bool matchesKey(Key key) const { return key == key_; }
    virtual bool matchesPad(GamepadButton button) const { return pad_ == button; }

  private:
    Key key_;
    std::optional<GamepadButton> pad_;
};

}  // namespace bl
