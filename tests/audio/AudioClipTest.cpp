/*
 * Covers audio clips whose samples are made on first use, and the built-in sounds that are cached
 * by name. A clip that counts the runs of its generator shows that reading it, from one thread or
 * several, makes it exactly once, and that the mixer has it made at start.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/AssetCache.h"

namespace bl::test {
namespace {

// The generator captures `this`, so the object has to stay where it is; the atomic member already
// rules out copying. Fifty samples at 100 per second last 0.5 s.
struct CountedClip {
    std::atomic<int> runs{0};
    std::shared_ptr<AudioClip> clip = AudioClip::deferred("later", 100, 50, [this] {
        ++runs;
        return std::vector<float>(50, 0.25f);
    });
};

TEST(AudioClipTest, ADeferredClipKnowsItsLengthAndMakesItsSamplesOnceOnFirstUse) {
    CountedClip c;
    EXPECT_DOUBLE_EQ(c.clip->length(), 0.5);
    EXPECT_FALSE(c.clip->samplesMade());
    EXPECT_EQ(c.runs.load(), 0);
    EXPECT_EQ(c.clip->samples().size(), 50u);
    EXPECT_EQ(c.clip->samples()[49], 0.25f);
    EXPECT_TRUE(c.clip->samplesMade());
    EXPECT_EQ(c.runs.load(), 1);
}

// Four readers race for the first use, and each must see all 50 samples although only one run is
// allowed.
TEST(AudioClipTest, TwoThreadsReadingAFreshClipMakeItOnce) {
    CountedClip c;
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&c] { EXPECT_EQ(c.clip->samples().size(), 50u); });
    for (auto& r : readers) r.join();
    EXPECT_EQ(c.runs.load(), 1);
}

// The clip promised 50 samples and gets 49, so reading throws and the clip does not count as made.
// A missing generator is refused at creation.
TEST(AudioClipTest, AGeneratorBreakingTheLengthItPromisedIsAnError) {
    auto clip = AudioClip::deferred("short", 100, 50, [] { return std::vector<float>(49); });
    EXPECT_THROW(clip->samples(), std::logic_error);
    EXPECT_FALSE(clip->samplesMade());
    EXPECT_THROW(AudioClip::deferred("none", 100, 1, nullptr), std::invalid_argument);
}

TEST(AudioClipTest, TheMixerMakesAClipOnTheGameThreadWhenItStarts) {
    CountedClip c;
    SdlAudioBackend mixer(100);
    mixer.start(1, c.clip, false, 1.0f);
    // Made before the mixer's callback ever sees the clip.
    EXPECT_TRUE(c.clip->samplesMade());
    // Ten frames fill 20 floats, two channels for each frame.
    std::vector<float> out(20);
    mixer.mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_EQ(c.runs.load(), 1);
}

TEST(SynthSoundsTest, AClipNameGivesTheSameClipEveryTimeAndNoSecondGeneratorRun) {
    const auto round = [] {
        return std::vector<std::shared_ptr<AudioClip>>{
            SynthSounds::horn(4), SynthSounds::jingle(true), SynthSounds::jingle(false),
            SynthSounds::voicePlaceholder(7), SynthSounds::voicePlaceholder(8)};
    };
    const auto first = round();
    const std::size_t made = AssetCache<AudioClip>::shared().generated();
    // Compares pointers, so equal means the very same clips and not just equal sound. `first`
    // keeps them alive through the second round.
    EXPECT_EQ(round(), first);
    EXPECT_EQ(AssetCache<AudioClip>::shared().generated(), made);
    EXPECT_NE(first[1], first[2]);
    EXPECT_NE(first[3], first[4]);
    EXPECT_EQ(first[0]->name(), "horn4");
}

}  // namespace
}  // namespace bl::test
