/*
 * Keeps clips by name and runs one at a time on its own object. play() applies the starting pose,
 * then advance() moves the time on and samples each frame until the clip is stopped or ends.
 */
#include "platform/render/AnimationPlayer.h"

#include "platform/core/Engine.h"

namespace bl {

void AnimationPlayer::addClip(std::shared_ptr<const AnimationClip> clip) {
    // A clip with the same name is replaced, but one already playing carries on, as clip_ shares
    // its ownership.
    clips_[clip->name()] = std::move(clip);
}

void AnimationPlayer::play(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        engine().log().error(gameObject().name() + ": no animation clip " + name);
        return;
    }
    clip_ = it->second;
    time_ = 0.0f;
    clip_->sample(gameObject(), 0.0f);
}

void AnimationPlayer::stop() {
    clip_.reset();
}

void AnimationPlayer::everyFrame() {
    advance(static_cast<float>(engine().time().deltaTime()));
}

void AnimationPlayer::advance(float dt) {
    if (!clip_) return;
    time_ += dt;
    clip_->sample(gameObject(), time_);
    // Tested after sampling so that an overshoot still lands on the final pose: length 1.0 at time
    // 1.1 holds the last key.
    if (!clip_->loop() && time_ >= clip_->length()) clip_.reset();
}

}  // namespace bl
