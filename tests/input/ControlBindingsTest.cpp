/*
 * Checks the table of keys and pad buttons bound to the driving actions, from names through
 * rebinding to saving and loading. Each action has two key slots and one optional pad button, and
 * a key or button belongs to one action at a time: binding one already in use swaps it. Changes
 * stay in memory until save writes them as text. load starts from the defaults, replaces a bad
 * value with that action's default, and falls back to the whole default set when saved values
 * clash with each other or with a default.
 */
#include "platform/input/ControlBindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputNames.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace bl::test {

namespace {

using A = ControlAction;
using Outcome = ControlBindings::Change::Outcome;

// Keeps log order, so back() is the latest warning; lines of other levels are ignored.
std::vector<std::string> warnings(const Log& log) {
    std::vector<std::string> out;
    for (const Log::Line& l : log.lines())
        if (l.level == Log::Level::Warning) out.push_back(l.text);
    return out;
}

TEST(ControlBindingsTest, EveryKeyAndPadButtonNameReadsBackAsItself) {
    // Starts at Key::A because Key::Unknown has an empty name and cannot make the round trip. The
    // cast needs the enum values up to Count to run without gaps.
    for (int i = static_cast<int>(Key::A); i < static_cast<int>(Key::Count); ++i) {
        const auto k = static_cast<Key>(i);
        const std::string name = InputNames::keyName(k);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(InputNames::key(name), k) << name;
    }
    for (int i = 0; i < static_cast<int>(GamepadButton::Count); ++i) {
        const auto b = static_cast<GamepadButton>(i);
        EXPECT_EQ(InputNames::gamepadButton(InputNames::gamepadButtonName(b)), b) << i;
    }
    // Two names read as this key, but just one can be written, so saved text stays the same from
    // one save to the next.
    EXPECT_EQ(InputNames::keyName(Key::Return), "return") << "not its other name, enter";
    EXPECT_EQ(InputNames::keyName(Key::Unknown), "");
    // Labels are for display and differ from the names used in saves, where this key is
    // "left-shift".
    EXPECT_EQ(ControlBindings::keyLabel(Key::LeftShift), "Left Shift");
    EXPECT_EQ(ControlBindings::padLabel(GamepadButton::DpadLeft), "Dpad Left");
    EXPECT_EQ(ControlBindings::padLabel(std::nullopt), "none");
}

TEST(ControlBindingsTest, TheDefaultsAreTheBuiltInControls) {
    const ControlBindings b;
    struct Case {
        A action;
        std::vector<Key> keys;
        std::optional<GamepadButton> pad;
    };
    const std::vector<Case> cases{
        {A::Gas, {Key::Up, Key::W}, std::nullopt},
        {A::Brake, {Key::Down, Key::S}, GamepadButton::B},
        {A::Left, {Key::Left, Key::A}, GamepadButton::DpadLeft},
        {A::Right, {Key::Right, Key::D}, GamepadButton::DpadRight},
        {A::Handbrake, {Key::Space}, GamepadButton::X},
        {A::Headlights, {Key::H}, GamepadButton::Y},
        {A::Nitro, {Key::LeftShift, Key::RightShift}, GamepadButton::RightShoulder},
        {A::Engine, {Key::E}, GamepadButton::Back},
        {A::Horn, {Key::G}, GamepadButton::LeftShoulder},
        {A::Gear, {Key::R}, GamepadButton::DpadDown},
    };
    // Stops the test when an action is added without a row here, as the loop below would not
    // notice it.
    ASSERT_EQ(cases.size(), ControlBindings::kActions);
    for (const Case& c : cases) {
        const std::string name = ControlBindings::name(c.action);
        for (Key k : c.keys) EXPECT_TRUE(b.hasKey(c.action, k)) << name;
        // hasKey does not tell the slots apart, so this checks that the second slot is
        // Key::Unknown exactly when the row lists one key.
        EXPECT_EQ(b.binding(c.action).keys[1] != Key::Unknown, c.keys.size() == 2) << name;
        EXPECT_EQ(b.binding(c.action).pad, c.pad) << name;
    }
}

TEST(ControlBindingsTest, ANewKeyBindsAKeyOfAnotherActionSwapsAndMenuKeysAreRefused) {
    ControlBindings b;
    auto c = b.bindKey(A::Gas, 0, Key::I);
    EXPECT_EQ(c.outcome, Outcome::Bound);
    EXPECT_EQ(c.message, "Gas is now I");
    EXPECT_TRUE(b.hasKey(A::Gas, Key::I));
    EXPECT_FALSE(b.hasKey(A::Gas, Key::Up)) << "the old key is free";
    c = b.bindKey(A::Gas, 1, Key::H);
    EXPECT_EQ(c.outcome, Outcome::Swapped);
    EXPECT_EQ(c.message, "H moved from Headlights to Gas; Headlights now has W");
    EXPECT_TRUE(b.hasKey(A::Headlights, Key::W));
    EXPECT_FALSE(b.hasKey(A::Headlights, Key::H));
    // Within one action the two keys change places.
    c = b.bindKey(A::Gas, 0, Key::H);
    EXPECT_EQ(c.outcome, Outcome::Swapped);
    EXPECT_EQ(b.binding(A::Gas).keys, (std::array<Key, 2>{Key::H, Key::I}));
    EXPECT_EQ(b.bindKey(A::Gas, 0, Key::H).outcome, Outcome::Kept);
    for (Key k : {Key::Escape, Key::Tab, Key::Return, Key::F11}) {
        c = b.bindKey(A::Brake, 0, k);
        EXPECT_EQ(c.outcome, Outcome::Refused) << ControlBindings::keyLabel(k);
        EXPECT_EQ(b.binding(A::Brake).keys[0], Key::Down);
    }
    // c still holds the result of the last pass of the loop, the one for F11.
    EXPECT_EQ(c.message, "F11 works the menus and cannot be bound");
    // Pad buttons: a swap onto an action that had none leaves the other with none.
    c = b.bindPad(A::Gas, GamepadButton::B);
    EXPECT_EQ(c.outcome, Outcome::Swapped);
    EXPECT_EQ(c.message, "The pad B moved from Brake to Gas; Brake now has none");
    // Gas had no pad button to give back, so Brake ends up without one.
    EXPECT_EQ(b.binding(A::Brake).pad, std::nullopt);
    EXPECT_EQ(b.bindPad(A::Horn, GamepadButton::Start).outcome, Outcome::Refused);
    EXPECT_EQ(b.bindPad(A::Horn, GamepadButton::A).outcome, Outcome::Refused);
    EXPECT_EQ(b.binding(A::Horn).pad, GamepadButton::LeftShoulder);
    b.reset();
    EXPECT_EQ(b, ControlBindings());
}

TEST(ControlBindingsTest, SavedBindingsReadBackAndNothingIsWrittenUntilSaved) {
    MemoryPrefStore prefs;
    Log log;
    ControlBindings b;
    EXPECT_EQ(ControlBindings::load(prefs, log), b) << "nothing saved: the defaults";
    // Loading must not write the defaults into the store.
    EXPECT_FALSE(prefs.hasKey("keygas"));
    b.bindKey(A::Gas, 0, Key::I);
    // Handbrake had just Space, so B fills its empty second slot and nothing is swapped.
    b.bindKey(A::Handbrake, 1, Key::B);
    b.bindPad(A::Gas, GamepadButton::B);
    b.save(prefs);
    EXPECT_EQ(prefs.getString("keygas"), "i,w");
    EXPECT_EQ(prefs.getString("keyhandbrake"), "space,b");
    EXPECT_EQ(prefs.getString("padgas"), "b");
    // The word "none" records that the swap left Brake without a button; a missing value would
    // bring back the default, B.
    EXPECT_EQ(prefs.getString("padbrake"), "none");
    // Nitro was not changed, yet save writes it too.
    EXPECT_EQ(prefs.getString("keynitro"), "left-shift,right-shift");
    EXPECT_EQ(ControlBindings::load(prefs, log), b);
    EXPECT_TRUE(warnings(log).empty());
}

TEST(ControlBindingsTest, ABadSavedValueGivesThatDefaultWithAWarning) {
    struct Case {
        const char* key;
        const char* value;
    };
    // The rows cover unknown names, too many keys, a repeated key, empty list entries, a wrong
    // separator, and keys or buttons reserved for the menus.
    const std::vector<Case> bad{
        {"keygas", "banana"}, {"keygas", "up,w,i"}, {"keygas", "up,up"}, {"keygas", "escape"},
        {"keygas", "up,"},    {"keygas", ",w"},     {"padgas", "start"}, {"padgas", "trigger"},
        {"padgas", ""},       {"keygas", "up;w"},
    };
    for (const Case& c : bad) {
        MemoryPrefStore prefs;
        Log log;
        prefs.setString(c.key, c.value);
        // J belongs to no default, so it cannot clash and the fallback stays limited to Gas.
        prefs.setString("keyhorn", "j");  // a good value beside it stays
        const ControlBindings b = ControlBindings::load(prefs, log);
        EXPECT_EQ(b.binding(A::Gas), ControlBindings().binding(A::Gas)) << c.key << "=" << c.value;
        EXPECT_TRUE(b.hasKey(A::Horn, Key::J)) << c.value;
        EXPECT_EQ(warnings(log), std::vector<std::string>{
                                     std::string("Controls: the saved value '") + c.value +
                                     "' under " + c.key + " is not a binding; using the default"});
    }
    MemoryPrefStore prefs;
    Log log;
    prefs.setInt("keybrake", 7);
    EXPECT_EQ(ControlBindings::load(prefs, log), ControlBindings()) << "a number is no key list";
    EXPECT_EQ(warnings(log).size(), 1u);
}

TEST(ControlBindingsTest, SavedBindingsSharingAKeyGiveAllTheDefaults) {
    MemoryPrefStore prefs;
    Log log;
    prefs.setString("keygas", "i");
    prefs.setString("keyhorn", "h");  // the headlights' key
    EXPECT_EQ(ControlBindings::load(prefs, log), ControlBindings());
    prefs.setString("keyhorn", "j");
    prefs.setString("padhorn", "y");  // the headlights' button
    EXPECT_EQ(ControlBindings::load(prefs, log), ControlBindings());
    // Both loads share one log and each adds a single warning.
    EXPECT_EQ(warnings(log).size(), 2u);
    EXPECT_EQ(warnings(log).back(),
              "Controls: the saved bindings put one key or pad button on two actions; using the "
              "defaults");
}

}  // namespace

}  // namespace bl::test
