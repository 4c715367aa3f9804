/*
 * Matches keys and pad buttons against the current control bindings and rewrites the key shown in
 * the button's labels on activation. Bindings are looked up on each call, so matching follows the
 * service, while a label keeps its text until the next activation.
 */
#include "platform/ui/BoundShortcut.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace bl {

namespace {

std::string upper(std::string s) {
    // toupper is undefined for negative values, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

BoundShortcut::BoundShortcut(ControlAction action)
    : KeyShortcut(ControlBindings().binding(action).keys[0], ControlBindings().binding(action).pad),
      action_(action) {}

const ControlBindings& BoundShortcut::bindings() const {
    const Engine& e = engine();
    return e.hasService<ControlBindings>() ? e.service<ControlBindings>() : builtIn_;
}

bool BoundShortcut::matchesKey(Key key) const {
    return bindings().hasKey(action_, key);
}

bool BoundShortcut::matchesPad(GamepadButton button) const {
    return bindings().hasPad(action_, button);
}

void BoundShortcut::onActivate() {
    const Key first = bindings().binding(action_).keys[0];
    // The second key stands in when the first is unset; with neither, the label shows "-".
    const Key shown = first != Key::Unknown ? first : bindings().binding(action_).keys[1];
    for (Text* t : gameObject().getComponentsInChildren<Text>(true)) {
        const std::string& text = t->text();
        // The last " (" counts: "ENGINE (E)" splits at 6, leaving the head "ENGINE".
        const std::size_t open = text.rfind(" (");
        if (open == std::string::npos || text.back() != ')') continue;
        const std::string head = text.substr(0, open);
        const std::string key = shown == Key::Unknown ? "-" : ControlBindings::keyLabel(shown);
        t->setText(head + " (" + upper(key) + ")");
    }
}

}  // namespace bl
