#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace bl::test {

// Headless audio that remembers which clip each start played, so a test can count a sound
// played twice in one frame.
class RecordingAudio : public AudioBackend {
  public:
    std::string name() const override { return "recording"; }
    void start(VoiceId, std::shared_ptr<const AudioClip> clip, bool, float) override {
        started.push_back(std::move(clip));
    }
    void stop(VoiceId) override {}
    void setVolume(VoiceId, float) override {}
    void setMasterVolume(float) override {}

    long count(const std::shared_ptr<AudioClip>& clip) const {
        long n = 0;
        for (const auto& c : started) n += c == clip;
        return n;
    }

    std::vector<std::shared_ptr<const AudioClip>> started;
};

}  // namespace bl::test
