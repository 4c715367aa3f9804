/*
 * Holds one binding per action in a table indexed by `ControlAction`, changes it for the player
 * and moves it to and from the preferences as text. A change swaps rather than overwrites, so a
 * key or button stays on one action at most. `load` starts from the built-in table, replaces each
 * part it can read, and only then checks the whole for clashes. `save` writes names from
 * `InputNames`, the same names `load` parses.
 */
#include "platform/input/ControlBindings.h"

#include <cctype>
#include <memory>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputNames.h"
#include "platform/prefs/PrefStore.h"

namespace bl {

namespace {

using Binding = ControlBindings::Binding;
using Outcome = ControlBindings::Change::Outcome;
// Fills an empty key slot in the table below.
constexpr auto U = Key::Unknown;

// The controls the game always had; the order of `ControlAction`.
constexpr std::array<Binding, ControlBindings::kActions> kBuiltIn{{
    {{Key::Up, Key::W}, std::nullopt},
    {{Key::Down, Key::S}, GamepadButton::B},
    {{Key::Left, Key::A}, GamepadButton::DpadLeft},
    {{Key::Right, Key::D}, GamepadButton::DpadRight},
    {{Key::Space, U}, GamepadButton::X},
    {{Key::H, U}, GamepadButton::Y},
    {{Key::LeftShift, Key::RightShift}, GamepadButton::RightShoulder},
    {{Key::E, U}, GamepadButton::Back},
    {{Key::G, U}, GamepadButton::LeftShoulder},
    {{Key::R, U}, GamepadButton::DpadDown},
}};

// In the order of `ControlAction`. These are also the endings of the preference names, so renaming
// one leaves the values saved under the old name unread.
constexpr std::array<const char*, ControlBindings::kActions> kNames{
    "gas", "brake", "left", "right", "handbrake", "headlights", "nitro", "engine", "horn", "gear"};

// "left-shift" -> "Left Shift".
std::string titled(const std::string& name) {
    std::string out = name;
    bool start = true;
    for (char& c : out) {
        if (c == '-') c = ' ';
        if (start) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Tested after the hyphen has become a space, so the letter after it is capitalised too.
        start = c == ' ';
    }
    return out;
}

// No range check: callers keep `i` below `kActions`.
ControlAction actionAt(std::size_t i) {
    return static_cast<ControlAction>(i);
}

}  // namespace

ControlBindings::ControlBindings() : bindings_(kBuiltIn) {}

// `at` throws std::out_of_range for `ControlAction::Count`, which is one past the last row.
const Binding& ControlBindings::binding(ControlAction action) const {
    return bindings_.at(static_cast<std::size_t>(action));
}

Binding& ControlBindings::at(ControlAction action) {
    return bindings_.at(static_cast<std::size_t>(action));
}

bool ControlBindings::hasKey(ControlAction action, Key key) const {
    // Unknown marks an empty slot, not a key. Without this line Handbrake and Headlights, which
    // both have an empty slot, would seem to share a key in `sharesAKeyOrButton`.
    if (key == Key::Unknown) return false;
    for (Key k : binding(action).keys)
        if (k == key) return true;
    return false;
}

bool ControlBindings::hasPad(ControlAction action, GamepadButton button) const {
    // An empty optional equals no button, so an action without one gives false.
    return binding(action).pad == button;
}

bool ControlBindings::reservedKey(Key key) {
    switch (key) {
        case Key::Escape:
        case Key::Tab:
        case Key::Return:
        case Key::F11:
        // Unknown and Count are no real keys; refusing them here keeps them out of both `bindKey`
        // and `readKeys`.
        case Key::Unknown:
        case Key::Count:
            return true;
        default:
            return false;
    }
}

bool ControlBindings::reservedPad(GamepadButton button) {
    return button == GamepadButton::A || button == GamepadButton::Start ||
           button == GamepadButton::Guide || button == GamepadButton::Count;
}

// Puts `key` in the slot and hands the slot's old key to whoever had `key`. With the built-in
// controls, binding S to Gas's slot 0 finds S in Brake's slot 1: Brake gets Up there, Gas gets S.
ControlBindings::Change ControlBindings::bindKey(ControlAction action, std::size_t slot, Key key) {
    const std::string what = keyLabel(key);
    if (slot >= kKeySlots) return {Outcome::Refused, "No such key slot"};
    if (reservedKey(key)) return {Outcome::Refused, what + " works the menus and cannot be bound"};
    Key& mine = at(action).keys[slot];
    if (mine == key) return {Outcome::Kept, label(action) + " keeps " + what};
    // A copy, because `mine` refers into the table and is overwritten before the message names the
    // old key.
    const Key old = mine;
    // The action's own other slot is searched too: binding W to Gas's slot 0 turns Up, W into W,
    // Up. The first match ends the search, as a key sits in one slot at most.
    for (std::size_t a = 0; a < kActions; ++a)
        for (Key& k : bindings_[a].keys) {
            if (k != key) continue;
            // `old` may be Unknown. Binding H to Handbrake's empty slot 1 leaves Headlights with
            // no key, and the message says "none".
            k = old;
            mine = key;
            if (actionAt(a) == action) return {Outcome::Swapped, label(action) + "'s keys swapped"};
            const std::string other = label(actionAt(a));
            return {Outcome::Swapped, what + " moved from " + other + " to " + label(action) +
                                          "; " + other + " now has " + keyLabel(old)};
        }
    mine = key;
    return {Outcome::Bound, label(action) + " is now " + what};
}

// Works as `bindKey` does, with one button per action. Binding B to Gas, which has no button by
// default, leaves Brake with none.
ControlBindings::Change ControlBindings::bindPad(ControlAction action, GamepadButton button) {
    const std::string what = "pad " + padLabel(button);
    if (reservedPad(button))
        return {Outcome::Refused, "The " + what + " works the menus and cannot be bound"};
    std::optional<GamepadButton>& mine = at(action).pad;
    if (mine == button) return {Outcome::Kept, label(action) + " keeps the " + what};
    const std::optional<GamepadButton> old = mine;
    for (std::size_t a = 0; a < kActions; ++a) {
        // The action itself cannot match here, since an equal button has already returned as Kept.
        if (bindings_[a].pad != button) continue;
        bindings_[a].pad = old;
        mine = button;
        const std::string other = label(actionAt(a));
        return {Outcome::Swapped, "The " + what + " moved from " + other + " to " + label(action) +
                                      "; " + other + " now has " + padLabel(old)};
    }
    mine = button;
    return {Outcome::Bound, label(action) + " is now the " + what};
}

std::string ControlBindings::name(ControlAction action) {
    return kNames.at(static_cast<std::size_t>(action));
}

std::string ControlBindings::label(ControlAction action) {
    return titled(name(action));
}

std::string ControlBindings::keyLabel(Key key) {
    const std::string n = InputNames::keyName(key);
    return n.empty() ? "none" : titled(n);
}

std::string ControlBindings::padLabel(std::optional<GamepadButton> button) {
    const std::string n = button ? InputNames::gamepadButtonName(*button) : "";
    return n.empty() ? "none" : titled(n);
}

// Parses what `keysText` writes. An empty string is a valid answer, no keys at all, while nullopt
// means unreadable. "up,w" gives Up and W; "up,up" and "up,w,s" are refused. The pad field stays
// empty, so `load` copies only the keys.
std::optional<Binding> ControlBindings::readKeys(const std::string& saved) {
    Binding b;
    if (saved.empty()) return b;
    std::istringstream in(saved);
    std::string token;
    std::size_t n = 0;
    while (std::getline(in, token, ',')) {
        const std::optional<Key> k = InputNames::key(token);
        // The slot count is tested before the write below, so a third name never lands outside the
        // array.
        if (!k || reservedKey(*k) || n == kKeySlots || (n == 1 && b.keys[0] == *k))
            return std::nullopt;
        b.keys[n++] = *k;
    }
    // "up," leaves an empty last name, which getline does not report.
    if (saved.back() == ',') return std::nullopt;
    return b;
}

ControlBindings ControlBindings::load(const PrefStore& prefs, Log& log) {
    ControlBindings out;
    const auto bad = [&log](const std::string& key, const std::string& value) {
        log.warning("Controls: the saved value '" + value + "' under " + key +
                    " is not a binding; using the default");
    };
    for (std::size_t i = 0; i < kActions; ++i) {
        const ControlAction a = actionAt(i);
        const std::string keys = keysPref(a), pad = padPref(a);
        if (prefs.hasKey(keys)) {
            const std::string v = prefs.getString(keys, "?");
            // Only a value stored as a string is parsed; one of another type goes to the warning.
            const std::optional<Binding> read =
                prefs.typeOf(keys) == PrefStore::Type::String ? readKeys(v) : std::nullopt;
            if (read)
                out.bindings_[i].keys = read->keys;
            else
                bad(keys, v);
        }
        if (prefs.hasKey(pad)) {
            const std::string v = prefs.getString(pad, "?");
            const std::optional<GamepadButton> b = InputNames::gamepadButton(v);
            // "none" is not in the button table, so it is handled first. It clears the built-in
            // button instead of keeping it.
            if (prefs.typeOf(pad) == PrefStore::Type::String && v == "none")
                out.bindings_[i].pad.reset();
            else if (prefs.typeOf(pad) == PrefStore::Type::String && b && !reservedPad(*b))
                out.bindings_[i].pad = b;
            else
                bad(pad, v);
        }
    }
    // Checked once everything is read, because a saved value can also clash with a default:
    // "keygas" = "up,s" with no "keybrake" puts S on both. The whole table is then dropped,
    // readable values included.
    if (out.sharesAKeyOrButton()) {
        log.warning(
            "Controls: the saved bindings put one key or pad button on two actions; "
            "using the defaults");
        return ControlBindings();
    }
    return out;
}

ControlBindings& ControlBindings::install(Engine& engine) {
    // The preferences are asked for only when the engine has them.
    auto loaded = std::make_unique<ControlBindings>(
        engine.hasPrefs() ? load(engine.prefs(), engine.log()) : ControlBindings());
    return engine.provideService(std::move(loaded));
}

// Compares each pair of actions once. A key given twice to one action is not looked for here;
// `readKeys` refuses that.
bool ControlBindings::sharesAKeyOrButton() const {
    for (std::size_t a = 0; a < kActions; ++a)
        for (std::size_t b = a + 1; b < kActions; ++b) {
            const Binding& x = bindings_[a];
            // `x.pad` is tested first because two empty optionals compare equal, and two actions
            // without a button do not clash.
            if (x.pad && bindings_[b].pad == x.pad) return true;
            for (Key k : x.keys)
                if (hasKey(actionAt(b), k)) return true;
        }
    return false;
}

// Empty slots are skipped, so a binding of Unknown and W is saved as "w" and comes back in the
// first slot.
std::string ControlBindings::keysText(ControlAction action) const {
    std::string out;
    for (Key k : binding(action).keys)
        if (k != Key::Unknown) out += (out.empty() ? "" : ",") + InputNames::keyName(k);
    return out;
}

// Writes every action, even with "" or "none". Leaving those out would bring the built-in control
// back at the next `load`.
void ControlBindings::save(PrefStore& prefs) const {
    for (std::size_t i = 0; i < kActions; ++i) {
        const ControlAction a = actionAt(i);
        prefs.setString(keysPref(a), keysText(a));
        const std::optional<GamepadButton>& pad = bindings_[i].pad;
        prefs.setString(padPref(a), pad ? InputNames::gamepadButtonName(*pad) : "none");
    }
}

}  // namespace bl
