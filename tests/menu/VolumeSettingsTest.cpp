/*
 * Checks that the menu's two volume sliders change the sound and save their values at once, and
 * that saved volumes are in force after the next start. The musicvalue slider goes to the listener
 * and is saved as "Vol"; the soundvalue slider goes to the effects source and is saved as
 * "SFXVol". Preferences must be set before start is called, because that builds the menu which
 * reads them.
 */
#include <gtest/gtest.h>

#include "menu/MainmenuScript.h"
#include "monetization/AdsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MainMenuScene.h"
#include "shell/SoundManager.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

// A returning player's menu with its settings panel.
class VolumeSettingsTest : public GameFixture {
  protected:
    void SetUp() override {
        // These static references outlast a single test, so they are cleared to keep an earlier
        // test's objects from being taken for this menu's own.
        AdsManager::instance.reset();
        SoundManager::_SoundManager.reset();
        MainmenuScript::mainmenu.reset();
        engine->addSystem(std::make_unique<InputSystem>());
        engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
        engine->addSystem(std::make_unique<UiSystem>(*engine));
        prefs.setInt("firsttime", 1);
    }
    MainmenuScript& start() {
        loadScene(MainMenuScene::build, 1);
        settle();
        return *MainmenuScript::mainmenu;
    }
    float listener() { return engine->system<AudioSystem>()->listenerVolume(); }
    SoundManager& sounds() { return *SoundManager::_SoundManager; }
};

TEST_F(VolumeSettingsTest, TheSlidersSetAndSaveTheOverallAndEffectsVolumes) {
    MainmenuScript& m = start();
    EXPECT_FLOAT_EQ(m.musicvalue->value(), 1.0f) << "nothing saved: full volume";
    EXPECT_FLOAT_EQ(m.soundvalue->value(), 1.0f);
    m.musicvalue->setValue(0.4f);
    m.soundvalue->setValue(0.3f);
    EXPECT_FLOAT_EQ(prefs.getFloat("Vol"), 0.4f);
    EXPECT_FLOAT_EQ(prefs.getFloat("SFXVol"), 0.3f);
    EXPECT_FLOAT_EQ(listener(), 0.4f);
    EXPECT_FLOAT_EQ(sounds().sfxSource->volume(), 0.3f);
    // The menu music keeps its own level under the overall volume.
    EXPECT_FLOAT_EQ(sounds().musicSource->volume(), 0.57f);
}

TEST_F(VolumeSettingsTest, SavedVolumesHoldFromTheNextStartAndTheMenuMusicStartsAt057) {
    // The two values differ from each other and from the full volume used when nothing is saved,
    // so swapped keys or an ignored preference would show.
    prefs.setFloat("Vol", 0.6f);
    prefs.setFloat("SFXVol", 0.2f);
    MainmenuScript& m = start();
    EXPECT_FLOAT_EQ(listener(), 0.6f);
    EXPECT_FLOAT_EQ(sounds().sfxSource->volume(), 0.2f);
    EXPECT_FLOAT_EQ(sounds().musicSource->volume(), 0.57f);
    EXPECT_FLOAT_EQ(m.musicvalue->value(), 0.6f);
    EXPECT_FLOAT_EQ(m.soundvalue->value(), 0.2f);
    // Showing the saved values writes nothing back.
    EXPECT_FLOAT_EQ(prefs.getFloat("Vol"), 0.6f);
}

}  // namespace
}  // namespace bl::test
