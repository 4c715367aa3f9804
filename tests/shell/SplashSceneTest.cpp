/*
 * Plays the splash scene frame by frame from its loading music to the switch to the menu. The
 * frames helper moves the ad service's manual clock along with the engine, so that ad reports and
 * game time advance together. The tests follow the log, the percentage label and the number of
 * menu loads, and check that both managers outlive the scene change.
 */
#include <gtest/gtest.h>

#include "monetization/AdsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"
#include "scenes/SplashScene.h"
#include "shell/SoundManager.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

class SplashSceneTest : public GameFixture {
  protected:
    void SetUp() override {
        engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
        // The builder counts its own runs, so a menu loaded twice would show as menuLoads of 2.
        engine->registerScene(1, "menu", [this](Scene& s) {
            ++menuLoads;
            s.createRoot("menu");
        });
        loadScene(SplashScene::build, 0);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // An engine frame lasts 16.67 ms; rounding up to 17 keeps the ad clock from falling
            // behind game time.
            ads().advance(std::chrono::milliseconds(17));
            step();
        }
    }
    // A missing label fails the test with its path; the other tests still run.
    std::string percent() {
        const std::string path = "Canvas/LoadingPanel/percentage_txt";
        GameObject* o = engine->findPath(path, true);
        const Text* t = o ? o->getComponent<Text>() : nullptr;
        if (!t) ADD_FAILURE() << "no text at " << path;
        return t ? t->text() : "";
    }
    int menuLoads = 0;
};

TEST_F(SplashSceneTest, MusicThenTheAppOpenAdAtSevenSecondsThenTheBarThenTheMenuOnce) {
    EXPECT_TRUE(SoundManager::_SoundManager->musicSource->clip() ==
                SoundManager::_SoundManager->loading);
    // 419 frames are 6.98 s, just short of the seven seconds; the two after them reach 7.02 s.
    frames(419);
    EXPECT_FALSE(logged("App open ad")) << "nothing asked before 7 s";
    EXPECT_TRUE(logged("Loading the interstitial ad."));
    frames(2);
    EXPECT_EQ(percent(), "0%") << "the first step shows 0";
    frames(100);
    EXPECT_EQ(percent(), "100%");
    EXPECT_EQ(menuLoads, 0) << "the load starts at the 100 step and switches on the next frame";
    frames(5);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_TRUE(AdsManager::instance) << "the ad manager survives";
    EXPECT_TRUE(SoundManager::_SoundManager);
}

TEST_F(SplashSceneTest, TimeScaleZeroHoldsTheBar) {
    // 425 frames are 7.08 s, so the bar has already started when time stops.
    frames(425);
    const std::string held = percent();
    engine->time().setTimeScale(0.0);
    // Twice the 100 frames in which the bar fills at normal speed, so a bar that ignored the time
    // scale would show it.
    frames(200);
    EXPECT_EQ(percent(), held);
    EXPECT_EQ(menuLoads, 0);
}

}  // namespace
}  // namespace bl::test
