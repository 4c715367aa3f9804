#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/audio/SoundSynth.h"

namespace bl::test {
namespace {

using Wave = SoundSynth::Wave;

std::vector<float> normalised(std::vector<float> v) {
    float peak = 0.0f;
    for (float x : v) peak = std::max(peak, std::abs(x));
    for (float& x : v) x /= peak;
    return v;
}

// A steady tone, 20 s long under a flat envelope, sample by sample against its wave at the exact
// phase (sample i is i + 1 steps in): the fast oscillators neither drift nor lose level.
TEST(SoundSynthTest, SteadyTonesFollowTheirWaveAtTheExactPhaseOverLongTones) {
    struct Case {
        Wave wave;
        float frequency;
        std::function<double(double)> at;  // of the phase in cycles, 0..1
    };
    const double pi = 3.14159265358979323846;
    const Case cases[] = {
        {Wave::Sine, 440.0f, [pi](double p) { return std::sin(2.0 * pi * p); }},
        {Wave::Sine, 41.2f, [pi](double p) { return std::sin(2.0 * pi * p); }},
        {Wave::Triangle, 261.6f, [](double p) { return 4.0 * std::abs(p - 0.5) - 1.0; }},
        {Wave::Saw, 38.0f, [](double p) { return 2.0 * p - 1.0; }},
    };
    constexpr float kSeconds = 20.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        SoundSynth s(kSeconds);
        s.tone(c.frequency, 0.0f, kSeconds, 0.5f, c.wave, {0.0f, 0.0f, 1.0f, 0.0f});
        const std::vector<float> got = normalised(s.finish(1.0f));
        std::vector<float> want(got.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            const double cycles = c.frequency / 44100.0 * static_cast<double>(i + 1);
            want[i] = static_cast<float>(c.at(cycles - std::floor(cycles)));
        }
        want = normalised(want);
        float worst = 0.0f;
        for (std::size_t i = 0; i < got.size(); ++i)
            worst = std::max(worst, std::abs(got[i] - want[i]));
        EXPECT_LT(worst, 1e-3f);
    }
}

TEST(SoundSynthTest, TheEnvelopeRisesDecaysHoldsAndFadesOut) {
    SoundSynth s(1.0f);
    // A constant signal: a square wave's first half cycle at 0.25 Hz lasts the whole second.
    s.tone(0.25f, 0.0f, 1.0f, 1.0f, Wave::Square, {0.1f, 0.2f, 0.5f, 0.2f});
    const std::vector<float> v = s.finish(1.0f);
    const auto at = [&v](float t) { return v[static_cast<std::size_t>(t * 44100.0f)]; };
    EXPECT_NEAR(at(0.05f), 0.5f, 1e-3f) << "half way up the attack";
    EXPECT_NEAR(at(0.1f), 1.0f, 1e-3f) << "the attack's top";
    EXPECT_NEAR(at(0.2f), 0.75f, 1e-3f) << "half way down the decay";
    EXPECT_NEAR(at(0.5f), 0.5f, 1e-3f) << "sustain";
    EXPECT_NEAR(at(0.9f), 0.25f, 1e-3f) << "half way through the release";
    EXPECT_LT(std::abs(v.back()), 1e-3f);
}

}  // namespace
}  // namespace bl::test
