#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/KeyboardGrab.h"

namespace bl {

class Text;

// A one-line text entry. A press of its object's button starts editing: the window's text input
// (any language's letters, as UTF-8) is added up to `maxLength` letters, Backspace removes the
// last letter, Enter, Escape, Tab, a click elsewhere or a pad button end editing. While editing
// it takes the keyboard from the UI, so typed keys press no shortcut and move no focus. The
// `hint` line counts the letters and says so plainly when the limit refuses more.
class TextField : public Behaviour, public KeyboardGrab {
  public:
    static constexpr double kCaretBlink = 0.5;  // seconds on, then off
    static constexpr double kWarning = 2.5;     // seconds the limit message stays

    // Scene settings
    Ref<Text> label;  // the typed text, left-aligned in the field
    Ref<Text> caret;  // "|" after the text while editing
    Ref<Text> hint;   // "7/20 letters", or `limitMessage()`
    std::size_t maxLength = 20;
    float padding = 24.0f;  // canvas units from the field's left edge to the text
    std::function<void(const std::string&)> onChanged;

    const std::string& text() const;
    void setText(const std::string& text);
    bool editing() const { return editing_; }
    void beginEdit();
    void endEdit();
    std::string limitMessage() const;

    bool takes(const InputEvent& event) override;
    void everyFrame() override;
    void onDeactivate() override;
    void onDestroy() override;

  private:
    void type(const std::string& utf8);
    void erase();
    void changed();
    void showHint();
    void placeCaret();

    bool editing_ = false;
    double blink_ = 0.0;
    double warning_ = 0.0;
};

}  // namespace bl
