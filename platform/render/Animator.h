#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/AnimationClip.h"

namespace bl {

// A state machine of clips. The first state added is the default; transitions fire when a
// boolean parameter takes a value. Advances with game time while enabled, so a disabled
// animator holds its pose and a headless one keeps the same state.
class Animator : public Behaviour {
  public:
    void addState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    void addTransition(const std::string& from, const std::string& to, const std::string& parameter,
                       bool value);

    // Unknown states are logged and ignored.
    void play(const std::string& state);
    void setBool(const std::string& parameter, bool value);
    bool getBool(const std::string& parameter) const;
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }

    void onFirstFrame() override;
    void everyFrame() override;
    void advance(float dt);

  private:
    struct Transition {
        std::string from, to, parameter;
        bool value;
    };
    void enter(const std::string& state);

    std::map<std::string, std::shared_ptr<const AnimationClip>> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_;
    std::string default_;
    std::string current_;
    float time_ = 0.0f;
};

}  // namespace bl
