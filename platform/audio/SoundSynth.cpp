#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace bl {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float envelopeAt(const SoundSynth::Envelope& e, float t, float duration) {
    float level;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.decay)
        level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    else
        level = e.sustain;
    const float untilEnd = duration - t;
    if (untilEnd < e.release) level *= std::max(untilEnd, 0.0f) / e.release;
    return level;
}

}  // namespace

SoundSynth::SoundSynth(float seconds)
    : buffer_(static_cast<std::size_t>(std::max(seconds, 0.0f) * kRate), 0.0f) {}

float SoundSynth::midiToFrequency(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

SoundSynth& SoundSynth::tone(float frequency, float start, float duration, float gain, Wave wave,
                             Envelope env, float endFrequency) {
    const auto first = static_cast<std::size_t>(std::max(start, 0.0f) * kRate);
    const auto count = static_cast<std::size_t>(duration * kRate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && first + i < buffer_.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = endFrequency > 0.0f
                            ? frequency + (endFrequency - frequency) * (t / duration)
                            : frequency;
        phase += f / kRate;
        phase -= std::floor(phase);
        float v = 0.0f;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case Wave::Square:
                v = phase < 0.5f ? 0.6f : -0.6f;
                break;
            case Wave::Saw:
                v = 2.0f * phase - 1.0f;
                break;
            case Wave::Triangle:
                v = 4.0f * std::abs(phase - 0.5f) - 1.0f;
                break;
            case Wave::Noise:
                noise_ = noise_ * 1664525u + 1013904223u;
                v = static_cast<float>(noise_ >> 8) / static_cast<float>(1 << 23) - 1.0f;
                break;
        }
        buffer_[first + i] += v * gain * envelopeAt(env, t, duration);
    }
    return *this;
}

SoundSynth& SoundSynth::syllable(float pitch, float start, float duration, float formant1,
                                 float formant2, float gain) {
    // Sum of the saw's harmonics weighted by two resonance bumps: a crude vowel.
    Envelope env{0.02f, 0.05f, 0.8f, 0.06f};
    for (int h = 1; h * pitch < 4000.0f; ++h) {
        const float f = pitch * static_cast<float>(h);
        const float w = std::exp(-std::pow((f - formant1) / 180.0f, 2.0f)) +
                        0.6f * std::exp(-std::pow((f - formant2) / 260.0f, 2.0f)) + 0.02f;
        tone(f, start, duration, gain * w / static_cast<float>(h) * 3.0f, Wave::Sine, env);
    }
    return *this;
}

std::vector<float> SoundSynth::finish(float peak) {
    float max = 0.0f;
    for (float v : buffer_) max = std::max(max, std::abs(v));
    if (max > 0.0f)
        for (float& v : buffer_) v *= peak / max;
    return std::move(buffer_);
}

}  // namespace bl
