/*
 * Builds the table of bindings and runs the choice of a new key or pad button. choose() marks a
 * slot and takes the keyboard grab; takes() then gets the input events and either cancels or hands
 * the key to the bindings, whose answer apply() saves and shows. The state they share is
 * choosing_, the waiting slot's index in slots_, empty when none waits. build() comes first, since
 * it fills slots_ and the references to the message line and the settings page, which open() and
 * close() show in turn with this one.
 */
#include "scenes/ControlsPage.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/UiKit.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

// Slot indices below this are keys and this one is the pad button. The same index picks the name
// in kSlotNames and the entry in a binding's keys, so the pad must stay last in that array.
constexpr std::size_t kPadSlot = ControlBindings::kKeySlots;
constexpr std::array<const char*, 3> kSlotNames{"key1", "key2", "pad"};
// The columns start at 325, 550 and 775, so the last one ends at 775 + 210 = 985, just inside the
// width of 1000 that build() keeps clear.
constexpr float kLabelWidth = 310, kSlotX = 325, kSlotPitch = 225, kSlotWidth = 210;
constexpr float kTableTop = 170, kRowPitch = 66;

// The same banners as the settings page it opens from: its ad stays up.
std::vector<UiKit::BannerSlot> banners() {
    return {{AdSize::banner(), AdPosition::TopLeft},
            {AdSize::mediumRectangle(), AdPosition::BottomLeft}};
}

void clickSound() {
    if (SoundManager* s = SoundManager::_SoundManager.get()) s->playButtonClickSound();
}

// `call` is a plain function pointer, so the lambdas given here can't capture anything and get the
// page as their argument instead.
Button& bound(Button& b, ControlsPage& page, const std::string& op, const std::string& arg,
              void (*call)(ControlsPage&, const std::string&)) {
    b.bind<ControlsPage>(page, op, arg, call);
    return b;
}

}  // namespace

ControlsPage& ControlsPage::build(UiKit& kit, GameObject& canvas, GameObject& settings) {
    GameObject& page = kit.page(canvas, "controls", true);
    // Shut before the component is added: the page is first shown by open(), when its table and
    // message line exist.
    page.setActive(false);
    kit.keepClear(page, {1000, 1040}, banners());
    auto& me = page.addComponent<ControlsPage>();
    me.settings_ = settings;
    kit.label(page, "title", "Controls", {0.5f, 0}, {0, 0}, {1000, 100}, 70.0f, true);
    me.buildTable(kit, page);
    kit.label(page, "fixed",
              "Always: Escape or Start pause, Tab moves the focus, the triggers and "
              "the left stick drive",
              {0.5f, 0}, {0, kTableTop + kRowPitch * ControlBindings::kActions + 4}, {1000, 44},
              28.0f)
        .setColor(kit.palette().muted);
    me.message_ = kit.label(page, "message", "", {0.5f, 0},
                            {0, kTableTop + kRowPitch * ControlBindings::kActions + 56}, {1000, 50},
                            32.0f, true);
    me.message_->setColor(kit.palette().accent);
    bound(kit.button(page, "resetcontrols", "Reset to defaults", {0, 1}, {0, 0}, {440, 100}), me,
          "resetcontrols", "", [](ControlsPage& p, const std::string&) { p.resetToDefaults(); });
    Button& done =
        bound(kit.button(page, "exitcontrols", "Done", {1, 1}, {0, 0}, {380, 100}), me,
              "exitcontrols", "", [](ControlsPage& p, const std::string&) { p.close(); });
    page.addComponent<FocusPanel>(&done);
    // On the settings page, beside its Done.
    bound(kit.button(settings, "tocontrols", "Controls", {1, 1}, {0, 0}, {290, 110}), me,
          "tocontrols", "", [](ControlsPage& p, const std::string&) { p.open(); });
    return me;
}

// Fills slots_ action by action, three slots each, so slot s of action a has index a * 3 + s: the
// pad slot of the third action is 2 * 3 + 2 = 8.
void ControlsPage::buildTable(UiKit& kit, GameObject& page) {
    const std::array<const char*, 3> heads{"Key", "Second key", "Pad"};
    for (std::size_t s = 0; s < heads.size(); ++s)
        kit.label(page, std::string("head") + kSlotNames[s], heads[s], {0, 0},
                  {kSlotX + kSlotPitch * static_cast<float>(s), kTableTop - 56}, {kSlotWidth, 50},
                  30.0f)
            .setColor(kit.palette().muted);
    for (std::size_t a = 0; a < ControlBindings::kActions; ++a) {
        const auto action = static_cast<ControlAction>(a);
        const std::string name = ControlBindings::name(action);
        const float y = kTableTop + kRowPitch * static_cast<float>(a);
        kit.label(page, name + "label", ControlBindings::label(action), {0, 0}, {0, y},
                  {kLabelWidth, kRowPitch - 8}, 36.0f, true)
            .setAlignment(Text::Align::Left);
        for (std::size_t s = 0; s < kSlotNames.size(); ++s) {
            // This string is what the button passes to choose(), which builds the same one from
            // each slot to find its match. The two must change together.
            const std::string slot = name + "." + kSlotNames[s];
            Button& b = kit.button(page, name + kSlotNames[s], "", {0, 0},
                                   {kSlotX + kSlotPitch * static_cast<float>(s), y},
                                   {kSlotWidth, kRowPitch - 8});
            bound(b, *this, "bindcontrol", slot,
                  [](ControlsPage& p, const std::string& arg) { p.choose(arg); });
            GameObject* text = b.gameObject().findChild("Text");
            Text* t = text ? text->getComponent<Text>() : nullptr;
            if (t) t->setFontSize(32.0f);
            slots_.push_back({action, s, t});
        }
    }
}

// Asks the engine on each call and keeps no reference, so the page uses the service as soon as
// there is one and own_ until then.
ControlBindings& ControlsPage::bindings() {
    return engine().hasService<ControlBindings>() ? engine().service<ControlBindings>() : own_;
}

void ControlsPage::open() {
    clickSound();
    if (settings_) settings_->setActive(false);
    gameObject().setActive(true);
}

void ControlsPage::close() {
    clickSound();
    gameObject().setActive(false);
    if (settings_) settings_->setActive(true);
}

void ControlsPage::onActivate() {
    say("");
    show();
}

// However the page gets hidden, a waiting choice ends with it; otherwise an unseen page would go
// on taking the keys.
void ControlsPage::onDeactivate() {
    endChoice();
}

// The grab is given as a pointer to this object, so it must be handed back before the object goes.
void ControlsPage::onDestroy() {
    endChoice();
}

void ControlsPage::choose(const std::string& slot) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (ControlBindings::name(slots_[i].action) + "." + kSlotNames[slots_[i].index] == slot)
            found = i;
    if (!found) return;
    clickSound();
    // Ends an earlier choice before the new index is stored. In the other order endChoice() would
    // clear the new choice and give up the grab just taken.
    endChoice();
    choosing_ = found;
    if (UiSystem* ui = engine().system<UiSystem>()) ui->setKeyboardGrab(this);
    const Slot& s = slots_[*found];
    say(s.index == kPadSlot
            ? "Press a pad button for " + ControlBindings::label(s.action) +
                  " (Start or Escape cancels)"
            : "Press a key for " + ControlBindings::label(s.action) + " (Escape or Start cancels)");
    show();
}

// Returns true when the event is used up here and false when it should go on to others, as it does
// whenever no slot is waiting.
bool ControlsPage::takes(const InputEvent& e) {
    if (!choosing_) return false;
    using T = InputEvent::Type;
    const Slot s = slots_[*choosing_];
    if (e.type == T::PointerDown) {
        // A click elsewhere gives up the choice and goes on to what it clicks.
        endChoice();
        say("");
        return false;
    }
    if (e.type == T::KeyDown) {
        const auto key = static_cast<Key>(e.code);
        // A key still held down from pressing the slot's button sends repeats; these are swallowed
        // so that it doesn't bind itself at once.
        if (e.repeat) return true;
        if (key == Key::Escape) {
            endChoice();
            say("");
        } else if (s.index != kPadSlot) {
            apply(bindings().bindKey(s.action, s.index, key));
        }
        // Also reached by an ordinary key while a pad slot waits: it is used up, changes nothing,
        // and the slot goes on waiting. Pad buttons are treated the same way for a key slot.
        return true;
    }
    if (e.type == T::GamepadButtonDown) {
        const auto button = static_cast<GamepadButton>(e.code);
        if (button == GamepadButton::Start) {
            endChoice();
            say("");
        } else if (s.index == kPadSlot) {
            apply(bindings().bindPad(s.action, button));
        }
        return true;
    }
    return false;
}

void ControlsPage::apply(const ControlBindings::Change& change) {
    // A refused key leaves the slot waiting for another.
    if (change.outcome != ControlBindings::Change::Outcome::Refused) {
        endChoice();
        if (engine().hasPrefs()) bindings().save(engine().prefs());
    }
    say(change.message);
    show();
}

void ControlsPage::resetToDefaults() {
    clickSound();
    // A choice still waiting would let the next key overwrite one of the defaults just restored.
    endChoice();
    bindings().reset();
    if (engine().hasPrefs()) bindings().save(engine().prefs());
    say("Controls reset to defaults");
    show();
}

void ControlsPage::endChoice() {
    // Lets callers end a choice without asking whether there is one, as choose() and onDestroy()
    // do.
    if (!choosing_) return;
    choosing_.reset();
    // Cleared only while this page still holds the grab, so one that something else has taken
    // since is left alone.
    if (UiSystem* ui = engine().system<UiSystem>(); ui && ui->keyboardGrab() == this)
        ui->setKeyboardGrab(nullptr);
    show();
}

// The pad is told apart first, because its index is one past the last key slot and must not be
// used on `keys`.
std::string ControlsPage::slotText(const Slot& slot) {
    const ControlBindings::Binding& now = bindings().binding(slot.action);
    if (slot.index == kPadSlot) return ControlBindings::padLabel(now.pad);
    return ControlBindings::keyLabel(now.keys[slot.index]);
}

// Redraws each slot rather than one, since a swap changes a second slot too. An empty choosing_
// equals no index, so then no slot shows the dots.
void ControlsPage::show() {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (Text* t = slots_[i].label.get())
            t->setText(choosing_ == i ? "..." : slotText(slots_[i]));
}

void ControlsPage::say(const std::string& text) {
    if (Text* t = message_.get()) t->setText(text);
}

}  // namespace bl
