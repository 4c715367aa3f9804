/*
 * Translates keys and pad buttons to names and back. Letters and digits are worked out from their
 * place in `Key`; the other keys and the pad buttons are found by searching a table, the same one
 * in both directions. Input is lowered before it is compared, so the names in the tables must be
 * lower case.
 */
#include "platform/input/InputNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace bl {

namespace {

// A key outside the letters and digits needs a row here to have a name. The array size must match
// the rows: a missing one would leave a null name for the lookups to compare with.
constexpr std::array<std::pair<const char*, Key>, 16> kNamedKeys{{
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"space", Key::Space},
    {"return", Key::Return},
    {"enter", Key::Return},
    {"escape", Key::Escape},
    {"tab", Key::Tab},
    {"backspace", Key::Backspace},
    {"left-shift", Key::LeftShift},
    {"right-shift", Key::RightShift},
    {"left-ctrl", Key::LeftCtrl},
    {"right-ctrl", Key::RightCtrl},
    {"f1", Key::F1},
    {"f11", Key::F11},
}};

constexpr std::array<std::pair<const char*, GamepadButton>, 15> kPadButtons{{
    {"a", GamepadButton::A},
    {"b", GamepadButton::B},
    {"x", GamepadButton::X},
    {"y", GamepadButton::Y},
    {"back", GamepadButton::Back},
    {"guide", GamepadButton::Guide},
    {"start", GamepadButton::Start},
    {"left-stick", GamepadButton::LeftStick},
    {"right-stick", GamepadButton::RightStick},
    {"left-shoulder", GamepadButton::LeftShoulder},
    {"right-shoulder", GamepadButton::RightShoulder},
    {"dpad-up", GamepadButton::DpadUp},
    {"dpad-down", GamepadButton::DpadDown},
    {"dpad-left", GamepadButton::DpadLeft},
    {"dpad-right", GamepadButton::DpadRight},
}};

std::string lower(std::string_view s) {
    // The lambda takes an unsigned char because `tolower` is undefined for negative values other
    // than EOF.
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

template <class Table>
std::string list(const Table& table) {
    std::string out;
    for (const auto& [name, code] : table) out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

}  // namespace

std::optional<Key> InputNames::key(std::string_view name) {
    const std::string n = lower(name);
    // "d" gives Key::A + 3, which is Key::D. This relies on A to Z being consecutive in `Key`, as
    // the digits must be below.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Num0) + (n[0] - '0'));
    for (const auto& [k, code] : kNamedKeys)
        if (n == k) return code;
    return std::nullopt;
}

std::optional<GamepadButton> InputNames::gamepadButton(std::string_view name) {
    const std::string n = lower(name);
    for (const auto& [k, code] : kPadButtons)
        if (n == k) return code;
    return std::nullopt;
}

// The reverse of `key`, by the same offsets: Key::D is 3 past Key::A, so 'a' + 3 is "d".
std::string InputNames::keyName(Key key) {
    const int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('a' + (k - static_cast<int>(Key::A))));
    if (key >= Key::Num0 && key <= Key::Num9)
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(Key::Num0))));
    // The first name of a key in the table is its own ("return" before "enter").
    for (const auto& [name, code] : kNamedKeys)
        if (code == key) return name;
    // `ControlBindings::keyLabel` shows this empty name as "none".
    return "";
}

std::string InputNames::gamepadButtonName(GamepadButton button) {
    for (const auto& [name, code] : kPadButtons)
        if (code == button) return name;
    return "";
}

std::string InputNames::keyList() {
    // The ranges are spelt out because letters and digits have no rows in the table.
    return "a..z, 0..9, " + list(kNamedKeys);
}

std::string InputNames::gamepadButtonList() {
    return list(kPadButtons);
}

}  // namespace bl
