/*
 * Holds a button's bound operation and runs it on a click, followed by the listeners. Both forms
 * of binding end in bindAction(), which replaces the previous binding but leaves the listeners in
 * place.
 */
#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/core/MissingReferenceError.h"

namespace bl {

void Button::bindAction(Behaviour* target, std::string operation, std::string argument,
                        Action action) {
    target_ = target;
    // Kept apart from the reference, which reads null once the target is gone, to tell a lost
    // target from none at all.
    hasTarget_ = target != nullptr;
    operation_ = std::move(operation);
    argument_ = std::move(argument);
    action_ = std::move(action);
}

void Button::bind(std::string operation, std::string argument,
                  std::function<void(const std::string&)> call) {
    bindAction(nullptr, std::move(operation), std::move(argument),
               [call = std::move(call)](Behaviour*, const std::string& a) { call(a); });
}

bool Button::click() {
    if (!clickable()) return false;
    Engine& e = engine();
    // The owner of the operation is the one blamed for its errors.
    const Behaviour* owner = hasTarget_ ? target_.get() : this;
    StepScope::Entry step(e.steps());  // the operation and the listeners are one player action
    if (action_) {
        // With a lost target `owner` is null, so the button itself answers for the missing
        // reference error thrown inside.
        e.guard(owner ? owner : this, "button", [&] {
            if (hasTarget_ && !target_) throw MissingReferenceError("Behaviour");
            action_(target_.get(), argument_);
        });
    }
    for (auto& l : listeners_) e.guard(this, "button listener", l);
    return true;
}

glm::vec4 Button::tint() const {
    // Checked first, so a button that is not interactable looks disabled whatever its state.
    if (!interactable_) return disabledTint;
    switch (state_) {
        case State::Highlighted:
            return highlightedTint;
        case State::Pressed:
            return pressedTint;
        default:
            return normalTint;
    }
}

}  // namespace bl
