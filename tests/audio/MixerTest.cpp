/*
 * Asks the mixer for blocks of interleaved stereo and checks single samples against values worked
 * out by hand, covering volume, clip end, looping and resampling. The mixer runs at 1000 Hz, so
 * one frame is one millisecond. The synthesised sounds are checked without it, for length, peak
 * and difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SynthSounds.h"

namespace bl::test {

namespace {

float peak(const std::vector<float>& v) {
    float m = 0.0f;
    for (float x : v) m = std::max(m, std::abs(x));
    return m;
}

// The mixer driven by hand, as SDL's audio thread would.
class MixerTest : public ::testing::Test {
  protected:
    std::vector<float> mix(int frames) {
        // Two floats a frame, so frame n has its left sample at 2 * n and its right one at 2 * n +
        // 1.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixer.mix(out.data(), frames);
        return out;
    }
    SdlAudioBackend mixer{1000};
    std::shared_ptr<const AudioClip> tone =
        AudioClip::create("tone", 1000, std::vector<float>(100, 0.5f));
};

TEST_F(MixerTest, VoicesSumScaledByTheirVolumeAndTheMaster) {
    mixer.start(1, tone, false, 0.5f);
    EXPECT_FLOAT_EQ(mix(10)[0], 0.25f);
    mixer.start(2, tone, false, 1.0f);
    mixer.setMasterVolume(0.5f);
    // Both voices under the master: (0.5 * 0.5 + 0.5 * 1.0) * 0.5 = 0.375, read here from the
    // right channel.
    EXPECT_FLOAT_EQ(mix(10)[1], 0.375f);
    mixer.stop(2);
    mixer.setVolume(1, 1.0f);
    EXPECT_FLOAT_EQ(mix(10)[0], 0.25f);
}

TEST_F(MixerTest, AOneShotVoiceEndsWithItsClipAndALoopWraps) {
    mixer.start(1, tone, false, 1.0f);
    const auto out = mix(150);
    // The clip has 100 samples at the mixer's own rate, so frame 99 is its last and frame 120 lies
    // past the end.
    EXPECT_GT(out[2 * 99], 0.0f);
    EXPECT_EQ(out[2 * 120], 0.0f);
    EXPECT_EQ(mixer.activeVoices(), 0u);
    mixer.start(2, tone, true, 1.0f);
    // Frame 240 falls in the third pass over the 100 samples.
    EXPECT_GT(mix(250)[2 * 240], 0.0f);
    EXPECT_EQ(mixer.activeVoices(), 1u);
}

TEST_F(MixerTest, ClipsAtAnotherRateAreResampled) {
    auto slow = AudioClip::create("slow", 500, std::vector<float>(100, 0.5f));  // 0.2 s
    mixer.start(1, slow, false, 1.0f);
    const auto out = mix(250);
    // 100 samples at 500 Hz fill 200 output frames; played without resampling they would end at
    // frame 100.
    EXPECT_GT(out[2 * 190], 0.0f);
    EXPECT_EQ(out[2 * 210], 0.0f);
}

TEST(SynthSoundsTest, EverySoundIsAudibleBoundedAndVoicesDiffer) {
    const std::shared_ptr<AudioClip> clips[] = {
        SynthSounds::click(),      SynthSounds::checkpoint(),
        SynthSounds::horn(0),      SynthSounds::horn(3),
        SynthSounds::engineLoop(), SynthSounds::engineStart(),
        SynthSounds::jingle(true), SynthSounds::jingle(false),
        SynthSounds::musicLoop(0), SynthSounds::voicePlaceholder(1),
    };
    for (const auto& c : clips) {
        SCOPED_TRACE(c->name());
        EXPECT_GT(c->length(), 0.03);
        const float p = peak(c->samples());
        EXPECT_GT(p, 0.3f);
        EXPECT_LE(p, 1.0f);
    }
    EXPECT_NE(SynthSounds::voicePlaceholder(1)->samples(),
              SynthSounds::voicePlaceholder(2)->samples());
    EXPECT_NEAR(SynthSounds::engineLoop()->length(), 1.0, 1e-3);
    EXPECT_GT(SynthSounds::musicLoop(1)->length(), 10.0);
}

}  // namespace

}  // namespace bl::test
