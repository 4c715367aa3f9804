#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/AnimationClip.h"

namespace bl {

// Plays clips by name, one at a time, in game time.
class AnimationPlayer : public Behaviour {
  public:
    void addClip(std::shared_ptr<const AnimationClip> clip);
    // Unknown clips are logged and ignored.
    void play(const std::string& name);
    void stop();
    bool isPlaying() const { return clip_ != nullptr; }
    bool isPlaying(const std::string& name) const { return clip_ && clip_->name() == name; }
    float time() const { return time_; }

    void everyFrame() override;
    void advance(float dt);

  private:
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
};

}  // namespace bl
