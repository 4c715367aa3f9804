#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

// A clickable UI element bound to a script operation: the operation's name, an optional
// argument, the behaviour that owns it and the call that runs it. A click, a test and the
// automation driver's `press` all go through `click()`, and a scene's bindings can be listed.
// The button tints the graphics of its object by state.
class Button : public Behaviour {
  public:
    using Action = std::function<void(Behaviour* target, const std::string& argument)>;
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Active, enabled and interactable.
    bool clickable() const { return interactable_ && isActiveAndEnabled(); }

    template <class T>
    void bind(T& target, std::string operation, std::string argument,
              std::function<void(T&, const std::string&)> call) {
        bindAction(&target, std::move(operation), std::move(argument),
                   [call = std::move(call)](Behaviour* b, const std::string& a) {
                       call(*static_cast<T*>(b), a);
                   });
    }
    // An operation with no script behind it (a platform service).
    void bind(std::string operation, std::string argument,
              std::function<void(const std::string&)> call);
    // Extra listeners run after the bound call (sounds, analytics in scene builders).
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    const std::string& operation() const { return operation_; }
    const std::string& argument() const { return argument_; }
    // The bound behaviour; null when it is gone or there is none.
    Behaviour* target() const { return target_.get(); }
    bool hasTarget() const { return hasTarget_; }

    // Runs the bound call when clickable; returns whether it ran. Errors the call raises are
    // logged by the engine like any script error.
    bool click();

    State state() const { return state_; }
    void setState(State s) { state_ = s; }
    glm::vec4 tint() const;
    glm::vec4 normalTint{1.0f};
    glm::vec4 highlightedTint{0.92f, 0.95f, 1.0f, 1.0f};
    glm::vec4 pressedTint{0.78f, 0.8f, 0.85f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

  private:
    void bindAction(Behaviour* target, std::string operation, std::string argument, Action action);

    bool interactable_ = true;
    std::string operation_;
    std::string argument_;
    Ref<Behaviour> target_;
    bool hasTarget_ = false;
    Action action_;
    std::vector<std::function<void()>> listeners_;
    State state_ = State::Normal;
};

}  // namespace bl
