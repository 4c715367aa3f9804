#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/input/ControlAction.h"
#include "platform/input/InputCodes.h"

namespace bl {

class Engine;
class Log;
class PrefStore;

// Which keys (two at most) and which pad button do each action. No key or button is on two
// actions: binding one that another action has swaps them, the other action taking what the
// changed slot had. Keys and buttons that work the menus (Escape, Tab, Return, F11; the
// pad's A, Start, Guide) are never bound. A new object holds the game's built-in controls.
// Saved under "key<action>" (key names, comma-separated, "" for none) and "pad<action>" (a pad
// button's name or "none"), e.g. "keygas" = "up,w", "padbrake" = "b".
class ControlBindings {
  public:
    static constexpr std::size_t kActions = static_cast<std::size_t>(ControlAction::Count);
    static constexpr std::size_t kKeySlots = 2;

    struct Binding {
        std::array<Key, kKeySlots> keys{Key::Unknown, Key::Unknown};  // Unknown: none
        std::optional<GamepadButton> pad;
        bool operator==(const Binding&) const = default;
    };

    // What a change did; `message` is what the controls page shows.
    struct Change {
        enum class Outcome { Bound, Swapped, Kept, Refused };
        Outcome outcome;
        std::string message;
    };

    ControlBindings();

    const Binding& binding(ControlAction action) const;
    bool hasKey(ControlAction action, Key key) const;
    bool hasPad(ControlAction action, GamepadButton button) const;
    bool operator==(const ControlBindings&) const = default;

    Change bindKey(ControlAction action, std::size_t slot, Key key);
    Change bindPad(ControlAction action, GamepadButton button);
    void reset() { *this = ControlBindings(); }

    static bool reservedKey(Key key);
    static bool reservedPad(GamepadButton button);

    // "gas", "headlights", ...: the saved keys' endings.
    static std::string name(ControlAction action);
    // "Gas", "Headlights", ...: what the controls page shows.
    static std::string label(ControlAction action);
    static std::string keyLabel(Key key);
    static std::string padLabel(std::optional<GamepadButton> button);
    static std::string keysPref(ControlAction action) { return "key" + name(action); }
    static std::string padPref(ControlAction action) { return "pad" + name(action); }

    // The saved bindings. A value that is absent is the built-in one; a value that cannot be
    // read, or saved values that put one key on two actions, give the built-in ones with a
    // warning line.
    static ControlBindings load(const PrefStore& prefs, Log& log);
    // The engine's bindings, read from its preferences (the defaults without any), as a service
    // the driving input, the HUD's keys and the controls page share.
    static ControlBindings& install(Engine& engine);
    void save(PrefStore& prefs) const;

  private:
    Binding& at(ControlAction action);
    static std::optional<Binding> readKeys(const std::string& saved);
    bool sharesAKeyOrButton() const;
    std::string keysText(ControlAction action) const;

    std::array<Binding, kActions> bindings_;
};

}  // namespace bl
