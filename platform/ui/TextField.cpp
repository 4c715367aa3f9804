/*
 * Lets a player type one line of text into a `Text` label while this field holds the UI's keyboard
 * grab. `beginEdit` takes the grab and turns text input on, and `endEdit` undoes both. In between,
 * `takes` sees each input event first and passes letters to `type` and Backspace to `erase`. The
 * label holds the only copy of the text. `everyFrame` runs the timers for the caret's blink and
 * the limit warning.
 */
#include "platform/ui/TextField.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputEvent.h"
#include "platform/input/SdlTextInput.h"
#include "platform/input/Utf8Text.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace bl {

namespace {

const glm::vec4 kHintColor{0.72f, 0.76f, 0.82f, 1.0f};
const glm::vec4 kWarningColor{1.0f, 0.45f, 0.35f, 1.0f};

}  // namespace

const std::string& TextField::text() const {
    return label->text();
}

// Cuts the text to `maxLength` letters by appending it to an empty string. Neither raises the
// limit warning nor calls `onChanged`, which is kept for edits made by typing.
void TextField::setText(const std::string& text) {
    std::string clean;
    Utf8Text::appendUpTo(clean, text, maxLength);
    label->setText(clean);
    showHint();
}

std::string TextField::limitMessage() const {
    return "At most " + std::to_string(maxLength) + " letters: that is the limit";
}

void TextField::beginEdit() {
    if (editing_) return;
    UiSystem* ui = engine().system<UiSystem>();
    if (!ui) return;
    // One field at a time takes the keyboard.
    if (auto* other = dynamic_cast<TextField*>(ui->keyboardGrab())) other->endEdit();
    // The other field must have ended by now: its `endEdit` stops text input, which would undo the
    // `start` below if it came later.
    ui->setKeyboardGrab(this);
    editing_ = true;
    blink_ = 0.0;
    SdlTextInput::start();
}

// May be called repeatedly, as deactivation and destruction both do; after the first call it
// returns at once. The grab is released only if this field still holds it.
void TextField::endEdit() {
    if (!editing_) return;
    editing_ = false;
    if (UiSystem* ui = engine().system<UiSystem>(); ui && ui->keyboardGrab() == this)
        ui->setKeyboardGrab(nullptr);
    SdlTextInput::stop();
    if (caret) caret->gameObject().setActive(false);
}

// True means the event is used up and the UI does not see it. A press of the pointer or pad ends
// editing but returns false, so the same press still works on whatever it hit.
bool TextField::takes(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::TextInput:
            type(e.text);
            return true;
        case T::KeyDown: {
            const Key k = static_cast<Key>(e.code);
            if (k == Key::Backspace) {
                erase();
                return true;
            }
            if (k == Key::Return || k == Key::Escape || k == Key::Tab) {
                // Repeats are ignored, so an Enter still held from starting the edit does not end
                // it.
                if (!e.repeat) endEdit();
                return k != Key::Tab;  // Tab goes on to move the focus
            }
            return true;  // letters and the rest are the text input's
        }
        case T::KeyUp:
            return true;
        case T::PointerDown:
        case T::TouchDown:
        case T::GamepadButtonDown:
            endEdit();
            return false;
        default:
            return false;
    }
}

void TextField::type(const std::string& utf8) {
    std::string t = label->text();
    const std::size_t refused = Utf8Text::appendUpTo(t, utf8, maxLength);
    if (refused > 0) warning_ = kWarning;
    // Nothing fitted or nothing came in: the hint may have to show the warning, but `onChanged` is
    // not called.
    if (t == label->text()) {
        showHint();
        return;
    }
    label->setText(t);
    changed();
}

void TextField::erase() {
    std::string t = label->text();
    if (t.empty()) return;
    Utf8Text::popBack(t);
    label->setText(t);
    warning_ = 0.0;
    changed();
}

void TextField::changed() {
    blink_ = 0.0;
    showHint();
    if (onChanged) onChanged(label->text());
}

void TextField::showHint() {
    if (!hint) return;
    const bool warn = warning_ > 0.0;
    const std::string line = warn ? limitMessage()
                                  : std::to_string(Utf8Text::length(label->text())) + "/" +
                                        std::to_string(maxLength) + " letters";
    if (hint->text() != line) hint->setText(line);
    hint->setColor(warn ? kWarningColor : kHintColor);
}

void TextField::everyFrame() {
    const double dt = engine().time().unscaledDeltaTime();
    // Stops at exactly zero, which `showHint` reads as no warning.
    if (warning_ > 0.0 && (warning_ -= dt) <= 0.0) warning_ = 0.0;
    showHint();
    if (!caret) return;
    blink_ += dt;
    // One blink lasts two `kCaretBlink`: at 0.3 s the caret shows, at 0.7 s it is hidden, at 1.1 s
    // it shows again. An edit sets `blink_` to zero, so the caret is visible right after it.
    const bool on = editing_ && std::fmod(blink_, 2 * kCaretBlink) < kCaretBlink;
    caret->gameObject().setActive(on);
    if (on) placeCaret();
}

void TextField::placeCaret() {
    auto* rect = caret->gameObject().getComponent<RectTransform>();
    UiSystem* ui = engine().system<UiSystem>();
    const Font* font = ui ? ui->fonts().get(label->font()) : nullptr;
    if (!rect || !font) return;
    rect->anchoredPosition.x = padding + font->measure(label->text(), label->fontSize());
}

void TextField::onDeactivate() {
    endEdit();
}

void TextField::onDestroy() {
    endEdit();
}

}  // namespace bl
