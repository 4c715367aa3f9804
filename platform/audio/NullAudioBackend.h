#pragma once

#include "platform/audio/AudioBackend.h"

namespace bl {

// Headless: no device. Counts starts so tests can see what would have sounded.
class NullAudioBackend : public AudioBackend {
  public:
    std::string name() const override { return "null"; }
    void start(VoiceId, std::shared_ptr<const AudioClip>, bool, float) override { ++starts_; }
    void stop(VoiceId) override {}
    void setVolume(VoiceId, float) override {}
    void setMasterVolume(float) override {}
    long starts() const { return starts_; }

  private:
    long starts_ = 0;
};

}  // namespace bl
