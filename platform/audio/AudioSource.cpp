/*
 * Tracks what a source plays by frame time and tells the backend when to start, stop or change a
 * voice. Activation connects the source to the audio system and deactivation disconnects it;
 * without a system, play() starts nothing. The position is counted here, not read from the
 * backend.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace bl {

AudioSource::AudioSource(std::shared_ptr<AudioClip> clip, bool loop, float volume)
    : clip_(std::move(clip)), loop_(loop), volume_(std::clamp(volume, 0.0f, 1.0f)) {}

AudioSource::~AudioSource() {
    if (!system_) return;
    if (playing_) system_->backend().stop(voice_);
    system_->sources().remove(this);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (playing_ && system_) system_->backend().setVolume(voice_, volume_);
}

void AudioSource::play() {
    stop();
    if (!clip_ || !system_) return;
    playing_ = true;
    time_ = 0.0;
    // Each start takes a new id, so commands for an earlier voice cannot reach this one.
    voice_ = system_->nextVoice();
    system_->backend().start(voice_, clip_, loop_, volume_);
}

void AudioSource::stop() {
    if (playing_ && system_) system_->backend().stop(voice_);
    playing_ = false;
    time_ = 0.0;
}

void AudioSource::advance(double seconds) {
    if (!playing_) return;
    time_ += seconds;
    // clip_ is set while playing: play() requires one, and setClip() stops before swapping it.
    const double length = clip_->length();
    if (time_ < length) return;
    // Keeps the overshoot: 2.5 seconds into a 2 second loop becomes 0.5. An empty clip ends
    // instead, as fmod() by zero gives NaN.
    if (loop_ && length > 0.0) {
        time_ = std::fmod(time_, length);
        return;
    }
    // The mixer ends its own voice at the same point.
    playing_ = false;
    time_ = 0.0;
}

void AudioSource::onActivate() {
    system_ = engine().system<AudioSystem>();
    if (!system_) return;
    system_->sources().add(this);
    if (playOnAwake_) play();
}

void AudioSource::onDeactivate() {
    // Must run while system_ is still set, or the backend's voice would play on.
    stop();
    if (system_) system_->sources().remove(this);
    system_ = nullptr;
}

}  // namespace bl
