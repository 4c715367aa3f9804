#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/SoundEnvelope.h"

namespace bl {

// Builds sounds from oscillators, noise and envelopes into a mono buffer at kRate.
class SoundSynth {
  public:
    static constexpr int kRate = 44100;
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    using Envelope = SoundEnvelope;

    explicit SoundSynth(float seconds);

    // Adds a tone from `start` lasting `duration` seconds; frequency may glide to `endFrequency`.
    SoundSynth& tone(float frequency, float start, float duration, float gain,
                     Wave wave = Wave::Sine, Envelope env = {}, float endFrequency = 0.0f);
    // A simple vowel-ish buzz for placeholder speech: a saw through two formant bands.
    SoundSynth& syllable(float pitch, float start, float duration, float formant1, float formant2,
                         float gain);
    // Peak-normalises to `peak` and returns the samples.
    std::vector<float> finish(float peak = 0.8f);

    static float midiToFrequency(int note);
    // How many samples a synthesizer `seconds` long holds.
    static std::size_t sampleCount(float seconds);

  private:
    std::vector<float> buffer_;
    unsigned noise_ = 0x12345678u;
};

}  // namespace bl
