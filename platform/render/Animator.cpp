/*
 * Runs the clip of one current state and switches states on boolean parameters. onFirstFrame()
 * enters the default unless play() has already chosen a state; after that advance() takes at most
 * one transition per call, then samples. enter() expects a known state, since at() throws
 * otherwise, so its callers check or pass the default.
 */
#include "platform/render/Animator.h"

#include "platform/core/Engine.h"

namespace bl {

void Animator::addState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    states_[name] = std::move(clip);
    if (default_.empty()) default_ = name;
}

void Animator::addTransition(const std::string& from, const std::string& to,
                             const std::string& parameter, bool value) {
    transitions_.push_back({from, to, parameter, value});
}

void Animator::enter(const std::string& state) {
    current_ = state;
    time_ = 0.0f;
    states_.at(state)->sample(gameObject(), 0.0f);
}

void Animator::play(const std::string& state) {
    if (!states_.count(state)) {
        engine().log().error(gameObject().name() + ": animator has no state " + state);
        return;
    }
    enter(state);
}

void Animator::setBool(const std::string& parameter, bool value) {
    bools_[parameter] = value;
}

bool Animator::getBool(const std::string& parameter) const {
    auto it = bools_.find(parameter);
    // A parameter that was never set reads as false, so a transition waiting for false can fire
    // without any setBool().
    return it != bools_.end() && it->second;
}

void Animator::onFirstFrame() {
    if (current_.empty() && !default_.empty()) enter(default_);
}

void Animator::everyFrame() {
    advance(static_cast<float>(engine().time().deltaTime()));
}

void Animator::advance(float dt) {
    if (current_.empty()) return;
    // Transitions are tried in the order they were added, and the first match wins. "*" matches
    // any current state; the test against current_ stops such a transition from restarting its own
    // target every frame.
    for (const Transition& t : transitions_)
        if ((t.from == current_ || t.from == "*") && t.to != current_ &&
            getBool(t.parameter) == t.value && states_.count(t.to)) {
            enter(t.to);
            break;
        }
    // A state entered just above also receives dt, so it is sampled at 0 and then at dt.
    time_ += dt;
    states_.at(current_)->sample(gameObject(), time_);
}

}  // namespace bl
