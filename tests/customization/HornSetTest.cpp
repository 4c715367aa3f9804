#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthSounds.h"

namespace bl::test {
namespace {

constexpr int kHorns = 5;
constexpr double kPi = 3.14159265358979;

// Loudness every 20 ms: how the horn's blasts fall in time.
std::vector<double> envelope(const AudioClip& clip) {
    const std::vector<float>& s = clip.samples();
    const std::size_t window = static_cast<std::size_t>(clip.sampleRate() / 50);
    std::vector<double> out;
    for (std::size_t at = 0; at + window <= s.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i) sum += s[i] * s[i];
        out.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    return out;
}

// Magnitudes at semitone steps from 110 Hz to 1.76 kHz over the first 0.15 s of sound: which
// notes the horn plays.
std::vector<double> notes(const AudioClip& clip) {
    const std::vector<float>& s = clip.samples();
    const int rate = clip.sampleRate();
    const std::size_t from = static_cast<std::size_t>(rate / 20),
                      count = static_cast<std::size_t>(rate * 3 / 20);
    std::vector<double> out;
    for (int semitone = 0; semitone <= 48; ++semitone) {
        const double f = 110.0 * std::pow(2.0, semitone / 12.0);
        double re = 0, im = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double phase = 2 * kPi * f * static_cast<double>(i) / rate;
            re += s[from + i] * std::cos(phase);
            im += s[from + i] * std::sin(phase);
        }
        out.push_back(std::hypot(re, im));
    }
    return out;
}

double cosine(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

// Every pair of the shop's horns differs in the notes it plays or in its rhythm of blasts,
// enough for an ear: no two are the same sound at another loudness.
TEST(HornSetTest, EveryPairOfHornsSoundsDifferent) {
    for (int a = 0; a < kHorns; ++a)
        for (int b = a + 1; b < kHorns; ++b) {
            const auto& x = *SynthSounds::horn(a);
            const auto& y = *SynthSounds::horn(b);
            const double pitch = cosine(notes(x), notes(y));
            const double rhythm = cosine(envelope(x), envelope(y));
            EXPECT_TRUE(pitch < 0.6 || rhythm < 0.85)
                << "horns " << a << " and " << b << ": notes " << pitch << ", rhythm " << rhythm;
        }
}

}  // namespace
}  // namespace bl::test
