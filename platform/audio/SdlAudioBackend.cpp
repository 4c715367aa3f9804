/*
 * Mixes the playing voices into stereo float output inside SDL's audio callback. The public calls
 * only queue commands under mutex_; the callback takes the whole queue at the start of each buffer
 * and applies it in order. voices_ and master_ are then used on the callback's side alone and need
 * no lock.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace bl {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    // Created before the device is opened, because the callback receives this pointer as its
    // userdata.
    auto backend = std::make_unique<SdlAudioBackend>(want.freq);
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // The final 0 allows no format changes: SDL converts if the hardware differs, so mix() can
    // rely on stereo floats.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (backend->device_ == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // device_ is 0 here, so the destructor returns early and the subsystem is not quit twice.
        return nullptr;
    }
    backend->rate_ = have.freq;
    // SDL opens devices paused; rate_ is set before this because the callback divides by it.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(int outputRate) : rate_(outputRate) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    // Closing ends the callback before the members it uses are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::push(Command c) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(c));
}

void SdlAudioBackend::start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
                            float volume) {
    // A clip heard for the first time makes its samples here, not in the mixer's callback.
    if (clip) clip->samples();
    push({Command::Kind::Start, voice, std::move(clip), loop, volume});
}

void SdlAudioBackend::stop(VoiceId voice) {
    push({Command::Kind::Stop, voice, nullptr, false, 0.0f});
}

void SdlAudioBackend::setVolume(VoiceId voice, float volume) {
    push({Command::Kind::Volume, voice, nullptr, false, volume});
}

void SdlAudioBackend::setMasterVolume(float volume) {
    push({Command::Kind::Master, 0, nullptr, false, volume});
}

void SdlAudioBackend::applyCommands() {
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short, so a caller queuing a command does not wait for the
        // mixing.
        taking_.swap(pending_);
    }
    for (Command& c : taking_) {
        switch (c.kind) {
            case Command::Kind::Start:
                if (c.clip && !c.clip->samples().empty()) {
                    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz device steps by
                    // 0.5.
                    const double step = static_cast<double>(c.clip->sampleRate()) / rate_;
                    voices_.push_back({c.voice, std::move(c.clip), 0.0, step, c.loop, c.volume});
                }
                break;
            case Command::Kind::Stop:
                // Finds nothing when the voice has already run out, which is harmless.
                std::erase_if(voices_, [&](const Voice& v) { return v.id == c.voice; });
                break;
            case Command::Kind::Volume:
                for (Voice& v : voices_)
                    if (v.id == c.voice) v.volume = c.volume;
                break;
            case Command::Kind::Master:
                master_ = c.volume;
                break;
        }
    }
    taking_.clear();
}

void SdlAudioBackend::mix(float* out, int frames) {
    applyCommands();
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (Voice& v : voices_) {
        const std::vector<float>& s = v.clip->samples();
        const double n = static_cast<double>(s.size());
        for (int i = 0; i < frames; ++i) {
            if (v.position >= n) {
                if (!v.loop) break;
                // Wraps with the fraction kept, so the loop does not drift.
                v.position = std::fmod(v.position, n);
            }
            // Linear interpolation between neighbours covers clips at other rates.
            const auto k = static_cast<std::size_t>(v.position);
            const double f = v.position - static_cast<double>(k);
            // At position 2.25 the result is 0.75 of s[2] plus 0.25 of s[3]. After the last sample
            // a loop blends into its first one, and a single play fades to zero.
            const float next = k + 1 < s.size() ? s[k + 1] : (v.loop ? s[0] : 0.0f);
            const float sample = static_cast<float>(s[k] * (1.0 - f) + next * f) * v.volume;
            out[i * 2] += sample;
            out[i * 2 + 1] += sample;
            v.position += v.step;
        }
    }
    // Looping voices may stand past the end here; the next buffer wraps them.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.clip->samples().size());
    });
    // Clamped only after all voices are summed: two at 0.8 make 1.6, which a master volume of 0.5
    // brings to 0.8 without clipping.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
}

// SDL counts bytes; a stereo float frame takes 8, so 8192 bytes are 1024 frames.
void SdlAudioBackend::callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioBackend*>(self)->mix(reinterpret_cast<float*>(stream),
                                             bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace bl
