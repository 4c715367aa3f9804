/*
 * Plays clips through an audio source on a backend without sound, where time moves on only as the
 * fixture runs game frames. That makes playing, looping, stopping and the play position checkable
 * without a device. The fixture adds the audio system before the scene that holds the source.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

namespace {

class AudioSourceTest : public EngineFixture {
  protected:
    AudioSourceTest() {
        audio = &engine->addSystem(std::make_unique<AudioSystem>(*engine));
        loadScene([this](Scene& s) {
            source = &s.createRoot("musicSource").addComponent<AudioSource>();
        });
        // 500 samples at 1000 per second: a clip of 0.5 s, hence the name.
        half = AudioClip::create("half", 1000, std::vector<float>(500, 0.1f));
    }
    AudioSystem* audio = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> half;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInGameFrames) {
    source->setClip(half);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    runSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4, 0.02);
    // In all 0.55 s have now passed, just over the clip's 0.5 s.
    runSeconds(0.15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourceKeepsPlayingAndWraps) {
    source->setClip(half);
    source->setLoop(true);
    source->play();
    // 1.2 s is two full rounds and 0.2 s of a third, so the position must have wrapped below 0.5.
    runSeconds(1.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.5);
}

TEST_F(AudioSourceTest, PlayRestartsChangingTheClipStopsAndDeactivationStops) {
    source->setClip(half);
    source->play();
    runSeconds(0.2);
    source->play();
    EXPECT_EQ(source->time(), 0.0);
    source->setClip(AudioClip::create("other", 1000, std::vector<float>(100)));
    EXPECT_FALSE(source->isPlaying());
    source->play();
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Three starts: the first play, the restart, and the play after the clip changed. The cast
    // throws if the backend is of another type.
    EXPECT_EQ(dynamic_cast<NullAudioBackend&>(audio->backend()).starts(), 3);
}

// Volumes are held between 0 and 1: 3 becomes 1 and -1 becomes 0.
TEST_F(AudioSourceTest, VolumesAreKeptInRangeAndASourceWithoutClipStaysSilent) {
    source->setVolume(0.57f);
    EXPECT_FLOAT_EQ(source->volume(), 0.57f);
    source->setVolume(3.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    audio->setListenerVolume(-1.0f);
    EXPECT_EQ(audio->listenerVolume(), 0.0f);
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectActivates) {
    GameObject& g = engine->createObject("horn");
    // Switched off first, so that the flag is set before the activation that acts on it.
    g.setActive(false);
    auto& s = g.addComponent<AudioSource>(half);
    s.setPlayOnAwake(true);
    EXPECT_FALSE(s.isPlaying());
    g.setActive(true);
    EXPECT_TRUE(s.isPlaying());
}

}  // namespace

}  // namespace bl::test
