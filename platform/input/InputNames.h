#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/InputCodes.h"

namespace bl {

// Names of keys and gamepad buttons as scripts and logs spell them ("escape", "a", "f11";
// "a", "b", "dpad-up", "start"), case-insensitive.
class InputNames {
  public:
    static std::optional<Key> key(std::string_view name);
    static std::optional<GamepadButton> gamepadButton(std::string_view name);
    // The one name each key or pad button is saved under ("return", not "enter"); empty for
    // Key::Unknown and the Count values. `key(keyName(k)) == k` for every other key.
    static std::string keyName(Key key);
    static std::string gamepadButtonName(GamepadButton button);
    // Every name `key` accepts, comma-separated (for usage messages).
    static std::string keyList();
    static std::string gamepadButtonList();
};

}  // namespace bl
