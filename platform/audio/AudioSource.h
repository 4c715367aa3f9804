#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace bl {

class AudioSystem;

// Plays one clip at a time. The play state advances with the game's frames whichever backend
// runs, so a headless source still knows its clip, volume, position and whether it plays.
class AudioSource : public Behaviour {
  public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip, bool loop = false, float volume = 1.0f);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what plays.
    void setClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // From the beginning; a source without clip, or not active and enabled, stays silent.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }

    // Advances the play state; the audio system calls it once a frame.
    void advance(double seconds);

    void onActivate() override;
    void onDeactivate() override;

  private:
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = false;
    bool playing_ = false;
    double time_ = 0.0;
    std::uint64_t voice_ = 0;
    AudioSystem* system_ = nullptr;
};

}  // namespace bl
