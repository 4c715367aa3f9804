#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace bl {

// Mixes voices on SDL's audio thread. The game thread only queues commands under a mutex; the
// mixer takes the queue at the start of each buffer and owns the voices alone.
class SdlAudioBackend : public AudioBackend {
  public:
    // Opens the default output device (stereo float); null with the reason when there is none.
    static std::unique_ptr<SdlAudioBackend> open(std::string& error);
    // Without a device: `mix` is driven by the caller (tests).
    explicit SdlAudioBackend(int outputRate);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string name() const override { return "sdl"; }
    void start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
               float volume) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setMasterVolume(float volume) override;

    // Fills `frames` interleaved stereo frames. Audio thread (or a test) only.
    void mix(float* out, int frames);
    int outputRate() const { return rate_; }
    // Voices the mixer is playing; audio thread (or a test) only.
    std::size_t activeVoices() const { return voices_.size(); }

  private:
    struct Command {
        enum class Kind { Start, Stop, Volume, Master } kind;
        VoiceId voice = 0;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volume = 1.0f;
    };
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        double position;
        double step;
        bool loop;
        float volume;
    };
    void push(Command c);
    void applyCommands();
    static void callback(void* self, Uint8* stream, int bytes);

    int rate_;
    SDL_AudioDeviceID device_ = 0;
    std::mutex mutex_;
    std::vector<Command> pending_;  // guarded by mutex_
    std::vector<Command> taking_;   // mixer only
    std::vector<Voice> voices_;     // mixer only
    float master_ = 1.0f;           // mixer only
};

}  // namespace bl
