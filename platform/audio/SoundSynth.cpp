#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace bl {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kSecondsPerSample = 1.0f / SoundSynth::kRate;

// level = a + b t over a stretch of a tone.
struct Line {
    float a = 1.0f, b = 0.0f;
    float at(float t) const { return a + b * t; }
};

// The envelope of a tone `duration` long. Within each stage it is the product of two lines
// (the stage's level and the release fade), so the sample loops run branch-free per stage.
class EnvelopeShape {
  public:
    EnvelopeShape(const SoundSynth::Envelope& e, float duration)
        : e_(e),
          duration_(duration),
          perAttack_(inverse(e.attack)),
          perDecay_(inverse(e.decay)),
          perRelease_(inverse(e.release)) {}

    // Where the stages change, in seconds; unordered.
    std::array<float, 3> changes() const {
        return {e_.attack, e_.attack + e_.decay, duration_ - e_.release};
    }

    // The level's line in the stage that holds t.
    Line level(float t) const {
        if (t < e_.attack) return {0.0f, perAttack_};
        if (t < e_.attack + e_.decay) {
            const float fall = (1.0f - e_.sustain) * perDecay_;
            return {1.0f + fall * e_.attack, -fall};
        }
        return {e_.sustain, 0.0f};
    }

    // The release fade's line at t (1 before the release starts).
    Line fade(float t) const {
        if (duration_ - t < e_.release) return {duration_ * perRelease_, -perRelease_};
        return {};
    }

  private:
    // A zero-length stage is never entered, so its inverse is never used.
    static float inverse(float seconds) { return seconds > 0.0f ? 1.0f / seconds : 0.0f; }

    SoundSynth::Envelope e_;
    float duration_, perAttack_, perDecay_, perRelease_;
};

// Steady sines by the recurrence sin((n+1)w) = 2cos(w) sin(nw) - sin((n-1)w): a multiply and
// a subtraction a sample instead of a sine, in double so that long tones keep their level.
// Several partials side by side, so that a syllable's harmonics run in one loop.
class SineBank {
  public:
    void add(float frequency, float gain) {
        const double w = 2.0 * 3.14159265358979323846 * frequency / SoundSynth::kRate;
        k_.push_back(2.0 * std::cos(w));
        previous_.push_back(0.0);
        current_.push_back(std::sin(w));
        gain_.push_back(gain);
    }
    float next() {
        double sum = 0.0;
        const std::size_t n = k_.size();
        const double* k = k_.data();
        const double* gain = gain_.data();
        double* previous = previous_.data();
        double* current = current_.data();
        for (std::size_t h = 0; h < n; ++h) {
            const double v = current[h];
            sum += gain[h] * v;
            current[h] = k[h] * v - previous[h];
            previous[h] = v;
        }
        return static_cast<float>(sum);
    }

  private:
    std::vector<double> k_, previous_, current_, gain_;
};

// The phase of a steady tone as a 32-bit fraction of a cycle: it wraps by itself, and the step
// is exact to 1e-5 Hz. Sample i is i + 1 steps in.
std::uint32_t phaseStep(float frequency) {
    const double cycles = static_cast<double>(frequency) / SoundSynth::kRate;
    return static_cast<std::uint32_t>(std::llround((cycles - std::floor(cycles)) * 4294967296.0));
}

float phaseAt(std::uint32_t step, int i) {
    const std::uint32_t phase = step * static_cast<std::uint32_t>(i + 1);
    // The top 24 bits: exact in a float, and a signed conversion, which vectorizes.
    return static_cast<float>(static_cast<std::int32_t>(phase >> 8)) * (1.0f / 16777216.0f);
}

float square(float phase) {
    return phase < 0.5f ? 0.6f : -0.6f;
}

float saw(float phase) {
    return 2.0f * phase - 1.0f;
}

float triangle(float phase) {
    return 4.0f * std::abs(phase - 0.5f) - 1.0f;
}

float waveAt(SoundSynth::Wave wave, float phase) {
    switch (wave) {
        case SoundSynth::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case SoundSynth::Wave::Square:
            return square(phase);
        case SoundSynth::Wave::Saw:
            return saw(phase);
        case SoundSynth::Wave::Triangle:
            return triangle(phase);
        case SoundSynth::Wave::Noise:
            break;
    }
    return 0.0f;
}

// Adds `wave(i, t)` from `start` for `duration` seconds under the envelope, up to the buffer's
// end; `wave` is called for i = 0, 1, 2, ... in order.
template <class Wave>
void addWave(std::vector<float>& buffer, float start, float duration, float gain,
             const SoundSynth::Envelope& env, Wave&& wave) {
    const auto first = static_cast<std::size_t>(std::max(start, 0.0f) * SoundSynth::kRate);
    const auto count = static_cast<std::size_t>(std::max(duration, 0.0f) * SoundSynth::kRate);
    const int n =
        static_cast<int>(first < buffer.size() ? std::min(count, buffer.size() - first) : 0);
    const EnvelopeShape shape(env, duration);
    std::array<int, 5> cuts{0, n, n, n, n};
    const auto stages = shape.changes();
    for (std::size_t k = 0; k < stages.size(); ++k) {
        const float at = std::ceil(stages[k] * SoundSynth::kRate);
        cuts[k + 1] = static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(n)));
    }
    std::sort(cuts.begin(), cuts.end());
    float* out = buffer.data() + first;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const int from = cuts[k], to = cuts[k + 1];
        if (from >= to) continue;
        // The envelope is continuous, so where a stage begins within a sample does not matter.
        const float middle = 0.5f * static_cast<float>(from + to) * kSecondsPerSample;
        const Line level = shape.level(middle), fade = shape.fade(middle);
        for (int i = from; i < to; ++i) {
            const float t = static_cast<float>(i) * kSecondsPerSample;
            out[i] += wave(i, t) * gain * level.at(t) * fade.at(t);
        }
    }
}

}  // namespace

SoundSynth::SoundSynth(float seconds) : buffer_(sampleCount(seconds), 0.0f) {}

std::size_t SoundSynth::sampleCount(float seconds) {
    return static_cast<std::size_t>(std::max(seconds, 0.0f) * kRate);
}

float SoundSynth::midiToFrequency(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

SoundSynth& SoundSynth::tone(float frequency, float start, float duration, float gain, Wave wave,
                             Envelope env, float endFrequency) {
    const auto steady = [&](auto shape) {
        const std::uint32_t step = phaseStep(frequency);
        addWave(buffer_, start, duration, gain, env,
                [step, shape](int i, float) { return shape(phaseAt(step, i)); });
    };
    if (wave == Wave::Noise) {
        addWave(buffer_, start, duration, gain, env, [this](int, float) {
            noise_ = noise_ * 1664525u + 1013904223u;
            return static_cast<float>(noise_ >> 8) / static_cast<float>(1 << 23) - 1.0f;
        });
    } else if (endFrequency > 0.0f) {
        float phase = 0.0f;
        addWave(buffer_, start, duration, gain, env, [&](int, float t) {
            phase += (frequency + (endFrequency - frequency) * (t / duration)) / kRate;
            phase -= std::floor(phase);
            return waveAt(wave, phase);
        });
    } else if (wave == Wave::Sine) {
        SineBank sine;
        sine.add(frequency, 1.0f);
        addWave(buffer_, start, duration, gain, env, [&](int, float) { return sine.next(); });
    } else if (wave == Wave::Square) {
        steady([](float p) { return square(p); });
    } else if (wave == Wave::Saw) {
        steady([](float p) { return saw(p); });
    } else {
        steady([](float p) { return triangle(p); });
    }
    return *this;
}

SoundSynth& SoundSynth::syllable(float pitch, float start, float duration, float formant1,
                                 float formant2, float gain) {
    // Sum of the saw's harmonics weighted by two resonance bumps: a crude vowel.
    SineBank harmonics;
    for (int h = 1; h * pitch < 4000.0f; ++h) {
        const float f = pitch * static_cast<float>(h);
        const float w = std::exp(-std::pow((f - formant1) / 180.0f, 2.0f)) +
                        0.6f * std::exp(-std::pow((f - formant2) / 260.0f, 2.0f)) + 0.02f;
        harmonics.add(f, w / static_cast<float>(h) * 3.0f);
    }
    addWave(buffer_, start, duration, gain, {0.02f, 0.05f, 0.8f, 0.06f},
            [&](int, float) { return harmonics.next(); });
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
