/*
 * Drives the sound manager against a real audio system and reads back the clips, volumes and play
 * state of its sources. SetUp registers two scenes that each build a manager and loads the first,
 * so loading the second puts the single instance rule to the test. Music, effects and level
 * results have separate sources: a new clip replaces what its own source plays and leaves the
 * others running. The saved values that pick a clip or a volume are read during the call, so a
 * test writes them to the saves first.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/IndexError.h"
#include "scenes/SoundManagerContent.h"
#include "shell/SoundManager.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

class SoundManagerTest : public EngineFixture {
  protected:
    void SetUp() override {
        engine->addSystem(std::make_unique<AudioSystem>(*engine));
        // Both indices share one builder, so going from scene 0 to scene 1 builds a second manager
        // that has to give way to the first.
        for (int index : {0, 1})
            engine->registerScene(index, "with manager", [](Scene& s) {
                SoundManagerContent::build(s.createRoot("SoundManager"));
                s.createRoot("marker");
            });
        engine->loadSceneAsync(0);
        step();
    }
    SoundManager& manager() { return *SoundManager::_SoundManager; }
};

TEST_F(SoundManagerTest, OneLiveInstanceAcrossLoadsAndTheMusicPlaysOn) {
    Ref<SoundManager> first = SoundManager::_SoundManager;
    manager().playMainMenuSounds();
    step(30);
    const double played = manager().musicSource->time();
    // Guards the later comparison: with a position of 0 here, a restarted track would also pass as
    // having played on.
    ASSERT_GT(played, 0.0);
    engine->loadSceneAsync(1);
    step();
    EXPECT_TRUE(SoundManager::_SoundManager == first);
    EXPECT_EQ(engine->findObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_TRUE(manager().musicSource->isPlaying());
    // A restarted track would be about one frame in by now, well short of the 30 frames played
    // before the load.
    EXPECT_GT(manager().musicSource->time(), played) << "no restart";
    EXPECT_TRUE(manager().musicSource->loop());
    EXPECT_FALSE(manager().sfxSource->loop());
}

TEST_F(SoundManagerTest, AClickCutsOffAVoiceOverWhileTheResultJinglePlaysOn) {
    // The saved mode is the index into objectivesoundmode1, so 3 selects element 3.
    prefs.setInt("selectlevelmode", 3);
    manager().playLevelCompleteSound();
    manager().playObjectiveOpenSound();
    EXPECT_TRUE(manager().sfxSource->clip() == manager().objectivesoundmode1[3]);
    step(5);
    manager().playButtonClickSound();
    EXPECT_TRUE(manager().sfxSource->clip() == manager().buttonClick);
    EXPECT_TRUE(manager().sfxSource->isPlaying());
    EXPECT_TRUE(manager().levelFail_CompleteSource->isPlaying());
    EXPECT_TRUE(manager().levelFail_CompleteSource->clip() == manager().levelComplete);
}

TEST_F(SoundManagerTest, AVolumeSetWithTheMenuMusicStaysForLaterTracks) {
    manager().playMainMenuSounds(0.57f);
    EXPECT_FLOAT_EQ(manager().musicSource->volume(), 0.57f);
    manager().playLoadingSounds();
    EXPECT_FLOAT_EQ(manager().musicSource->volume(), 0.57f);
    EXPECT_TRUE(manager().musicSource->clip() == manager().loading);
}

TEST_F(SoundManagerTest, VolumesComeFromTheSavesWithFullVolumeByDefault) {
    manager().changeVolume();
    manager().sfxVolume();
    EXPECT_FLOAT_EQ(engine->requireSystem<AudioSystem>().listenerVolume(), 1.0f);
    EXPECT_FLOAT_EQ(manager().sfxSource->volume(), 1.0f);
    prefs.setFloat("Vol", 0.25f);
    prefs.setFloat("SFXVol", 0.5f);
    // Writing the saves changes no volume by itself; both calls are repeated to read the new
    // values.
    manager().changeVolume();
    manager().sfxVolume();
    EXPECT_FLOAT_EQ(engine->requireSystem<AudioSystem>().listenerVolume(), 0.25f);
    EXPECT_FLOAT_EQ(manager().sfxSource->volume(), 0.5f);
}

TEST_F(SoundManagerTest, AnIndexOutsideItsClipListIsAnErrorNamingListAndIndex) {
    struct Case {
        const char* key;  // nullptr: the parking life counter
        int value;
        // A member pointer lets one loop run three different play methods.
        void (SoundManager::*play)();
        const char* message;
    };
    const Case cases[] = {
        {"selectlevelmode1", 99, &SoundManager::playParkingObjectiveOpenSound,
         "index 99 is outside parkingobjective"},
        {"selectlevelmode", -1, &SoundManager::playObjectiveOpenSound,
         "index -1 is outside objectivesoundmode1"},
        {nullptr, 7, &SoundManager::playparkingindictionSound,
         "index 7 is outside parkingindiction"},
    };
    for (const Case& c : cases) {
        if (c.key) {
            prefs.setInt(c.key, c.value);
        } else {
            SoundManager::parkingLives = c.value;
        }
        // Puts a known clip on the effects source, so the check after the error can tell that the
        // failed call left it alone.
        manager().playButtonClickSound();
        try {
            (manager().*c.play)();
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << c.message << ": no error";
        } catch (const IndexError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(manager().sfxSource->clip(), manager().buttonClick) << "nothing else played";
    }
}

}  // namespace
}  // namespace bl::test
