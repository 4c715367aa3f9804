#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace bl {

// Plays voices that the audio system starts and stops; the system keeps the play state itself.
class AudioBackend {
  public:
    using VoiceId = std::uint64_t;
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    virtual void start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
                       float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setMasterVolume(float volume) = 0;
};

}  // namespace bl
