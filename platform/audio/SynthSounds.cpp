#include "platform/audio/SynthSounds.h"

#include <array>
#include <string>

#include "platform/audio/SoundSynth.h"
#include "platform/core/AssetCache.h"

namespace bl {

namespace {

using W = SoundSynth::Wave;

// The clip `name` of the process, `seconds` long. `synth` writes it into a synthesizer of that
// length and returns the finished samples, the first time the clip is heard; it runs later, so
// it holds copies of what it needs.
template <class Synth>
std::shared_ptr<AudioClip> cached(const std::string& name, float seconds, Synth synth) {
    return AssetCache<AudioClip>::shared().get(name, [&] {
        return AudioClip::deferred(name, SoundSynth::kRate, SoundSynth::sampleCount(seconds),
                                   [seconds, synth] {
                                       SoundSynth s(seconds);
                                       return synth(s);
                                   });
    });
}

}  // namespace

std::shared_ptr<AudioClip> SynthSounds::click() {
    return cached("click", 0.06f, [=](SoundSynth& s) {
        s.tone(1800.0f, 0.0f, 0.04f, 0.6f, W::Sine, {0.001f, 0.02f, 0.2f, 0.015f}, 900.0f);
        s.tone(0.0f, 0.0f, 0.015f, 0.3f, W::Noise, {0.001f, 0.005f, 0.3f, 0.005f});
        return s.finish(0.7f);
    });
}

std::shared_ptr<AudioClip> SynthSounds::checkpoint() {
    return cached("checkpoint", 0.5f, [=](SoundSynth& s) {
        s.tone(SoundSynth::midiToFrequency(84), 0.0f, 0.2f, 0.5f, W::Triangle,
               {0.002f, 0.05f, 0.5f, 0.1f});
        s.tone(SoundSynth::midiToFrequency(91), 0.12f, 0.35f, 0.5f, W::Triangle,
               {0.002f, 0.08f, 0.4f, 0.2f});
        return s.finish();
    });
}

std::shared_ptr<AudioClip> SynthSounds::horn(int variant) {
    // Five horns a player tells apart by ear: pitch, timbre and rhythm all differ.
    struct Voice {
        float base;      // Hz of the lower horn of the pair
        float interval;  // ratio of the upper horn
        W wave;
        int blasts;  // short honks in the 0.85 s, or 1 for one long blast
        float bend;  // the pitch at the end, as a ratio of the start (1: steady)
    };
    static constexpr std::array<Voice, 6> kVoices{{{260.0f, 1.26f, W::Saw, 1, 1.0f},
                                                   {330.0f, 1.19f, W::Square, 2, 1.0f},
                                                   {196.0f, 1.5f, W::Saw, 1, 0.9f},
                                                   {440.0f, 1.26f, W::Triangle, 3, 1.0f},
                                                   {220.0f, 1.33f, W::Square, 1, 1.12f},
                                                   {300.0f, 1.26f, W::Saw, 2, 1.0f}}};
    const Voice v = kVoices[static_cast<std::size_t>(variant % 6)];
    return cached("horn" + std::to_string(variant), 0.9f, [=](SoundSynth& s) {
        const SoundSynth::Envelope env{0.02f, 0.05f, 0.9f, 0.08f};
        const float slot = 0.85f / static_cast<float>(v.blasts);
        const float length = v.blasts == 1 ? 0.85f : slot * 0.7f;
        // A steady horn passes no end pitch: the synthesizer's faster path.
        const auto end = [&](float f) { return v.bend == 1.0f ? 0.0f : f * v.bend; };
        for (int b = 0; b < v.blasts; ++b) {
            const float at = slot * static_cast<float>(b);
            // Two horns apart by the interval, one slightly detuned, like a real horn pair.
            s.tone(v.base, at, length, 0.4f, v.wave, env, end(v.base))
                .tone(v.base * v.interval, at, length, 0.35f, v.wave, env,
                      end(v.base * v.interval));
            s.tone(v.base * 1.005f, at, length, 0.2f, W::Sine, env, end(v.base * 1.005f));
        }
        return s.finish();
    });
}

std::shared_ptr<AudioClip> SynthSounds::engineLoop() {
    // Firing pulses at a whole number of cycles per second, so the loop has no seam.
    return cached("engine", 1.0f, [=](SoundSynth& s) {
        const SoundSynth::Envelope flat{0.0f, 0.0f, 1.0f, 0.0f};
        s.tone(38.0f, 0.0f, 1.0f, 0.6f, W::Saw, flat)
            .tone(76.0f, 0.0f, 1.0f, 0.3f, W::Square, flat);
        s.tone(0.0f, 0.0f, 1.0f, 0.08f, W::Noise, flat);
        return s.finish(0.6f);
    });
}

std::shared_ptr<AudioClip> SynthSounds::engineStart() {
    return cached("enginestart", 1.2f, [=](SoundSynth& s) {
        s.tone(20.0f, 0.0f, 0.6f, 0.5f, W::Saw, {0.05f, 0.1f, 0.8f, 0.1f}, 45.0f);
        s.tone(45.0f, 0.5f, 0.7f, 0.6f, W::Saw, {0.02f, 0.1f, 0.7f, 0.3f}, 38.0f);
        s.tone(0.0f, 0.0f, 1.2f, 0.1f, W::Noise, {0.05f, 0.2f, 0.5f, 0.3f});
        return s.finish();
    });
}

std::shared_ptr<AudioClip> SynthSounds::jingle(bool success) {
    return cached(success ? "levelcomplete" : "levelfailed", 1.8f, [=](SoundSynth& s) {
        const std::array<int, 5> up{72, 76, 79, 84, 88};
        const std::array<int, 5> down{72, 70, 67, 63, 60};
        const auto& notes = success ? up : down;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const float start = 0.14f * static_cast<float>(i);
            const float len = i + 1 == notes.size() ? 0.9f : 0.18f;
            s.tone(SoundSynth::midiToFrequency(notes[i]), start, len, 0.5f, W::Square,
                   {0.005f, 0.05f, 0.6f, 0.1f});
            s.tone(SoundSynth::midiToFrequency(notes[i] - 12), start, len, 0.3f, W::Triangle);
        }
        return s.finish();
    });
}

std::shared_ptr<AudioClip> SynthSounds::musicLoop(int style) {
    // Four chords (root notes and minor/major), two bars each.
    static constexpr int kProgressions[4][4] = {
        {0, 7, 9, 5}, {0, 5, 7, 5}, {9, 5, 0, 7}, {0, 9, 5, 7}};
    static constexpr bool kMinor[4][4] = {{false, false, true, false},
                                          {false, false, false, false},
                                          {true, false, false, false},
                                          {false, true, false, false}};
    const int variant = ((style % 4) + 4) % 4;
    const int key = 48 + (style * 5) % 12;
    const float bpm = 96.0f + 12.0f * static_cast<float>(variant);
    const float beat = 60.0f / bpm;
    return cached("music" + std::to_string(style), beat * 32.0f, [=](SoundSynth& s) {
        for (int c = 0; c < 4; ++c) {
            const int root = key + kProgressions[variant][c];
            const int third = root + (kMinor[variant][c] ? 3 : 4);
            const float at = beat * 8.0f * static_cast<float>(c);
            for (int n : {root + 12, third + 12, root + 19})
                s.tone(SoundSynth::midiToFrequency(n), at, beat * 8.0f, 0.12f, W::Triangle,
                       {0.2f, 0.5f, 0.7f, 0.3f});
            for (int b = 0; b < 8; ++b) {
                const float t = at + beat * static_cast<float>(b);
                s.tone(SoundSynth::midiToFrequency(root - 12 + (b % 4 == 3 ? 7 : 0)), t,
                       beat * 0.9f, 0.35f, W::Sine, {0.005f, 0.1f, 0.6f, 0.05f});
                const int arp[4] = {root + 24, third + 24, root + 31, third + 24};
                for (int h = 0; h < 2; ++h) {
                    const float th = t + beat * 0.5f * static_cast<float>(h);
                    s.tone(SoundSynth::midiToFrequency(arp[(b * 2 + h) % 4]), th, beat * 0.4f,
                           0.08f, W::Square, {0.003f, 0.06f, 0.3f, 0.05f});
                    s.tone(0.0f, th, 0.04f, h == 0 ? 0.05f : 0.03f, W::Noise,
                           {0.001f, 0.02f, 0.2f, 0.01f});
                }
            }
        }
        return s.finish(0.7f);
    });
}

std::shared_ptr<AudioClip> SynthSounds::voicePlaceholder(int index) {
    // Vowel formant pairs (a, e, i, o, u).
    static constexpr float kFormants[5][2] = {
        {730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}};
    unsigned seed = 2166136261u ^ static_cast<unsigned>(index) * 16777619u;
    const auto next = [](unsigned& state) {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    const int syllables = 6 + static_cast<int>(next(seed) % 6);
    const float seconds = 0.22f * static_cast<float>(syllables) + 0.3f;
    // The rest of the sequence picks the syllables when the voice is first heard.
    return cached("voice" + std::to_string(index), seconds, [=](SoundSynth& s) {
        unsigned state = seed;
        float t = 0.05f;
        for (int i = 0; i < syllables; ++i) {
            const auto& f = kFormants[next(state) % 5];
            const float pitch =
                150.0f + static_cast<float>(next(state) % 40) - 15.0f * static_cast<float>(i % 3);
            const float len = 0.12f + static_cast<float>(next(state) % 8) * 0.01f;
            s.syllable(pitch, t, len, f[0], f[1], 0.5f);
            t += len + 0.04f + (i % 4 == 3 ? 0.12f : 0.0f);
        }
        return s.finish(0.6f);
    });
}

}  // namespace bl
