#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "monetization/AdsManager.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

// The ad manager against the network on its real clock: reports come whenever the worker makes
// them while the main thread runs frames, as in the window. Run under the thread sanitizer.
class AdsManagerThreading : public GameFixture {
  protected:
    void SetUp() override {
        AdSettings s;
        s.latency = 1ms;
        s.autoClose = 2ms;
        engine->provideService(std::make_unique<AdNetwork>(s, engine->log()));
    }
    // Frames with short sleeps until `done` or a generous deadline.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(200us);
        }
        return true;
    }
};

TEST_F(AdsManagerThreading, ReportsArriveOnTheMainThreadAndStopWithTheManager) {
    loadScene([](Scene& s) {
        GameObject& keep = s.createRoot("AdsKeep");
        keep.setActive(false);
        AdsManager& m = s.createRoot("AdsManager").addComponent<AdsManager>();
        m.persistentObject = &keep;
    });
    AdsManager& m = *AdsManager::instance;
    m.showAdMobBannerTop();
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(runUntil([&] { return m.interstitialAd0 && m.interstitialAd0->canShowAd(); }));
        m.showAdmobInterstitial();
        if (round == 0) m.rewardshow();  // may find the screen taken: a logged failure
        ads().setAppState(round % 2 ? AppState::Foreground : AppState::Background);
        ASSERT_TRUE(runUntil([&] { return !ads().showingFullScreenAd(); }));
    }
    // The network shows no ad once it closed; its report reaches the main thread a frame later.
    EXPECT_TRUE(runUntil([&] {
        return logCount("Interstitial ad full screen content closed.") >= 5u;
    })) << logCount("Interstitial ad full screen content closed.");

    m.showAdmobInterstitial();
    m.HideBannersForAppOpenAd();
    engine->destroy(m.gameObject());
    step();
    const std::size_t linesWhenGone = engine->log().lines().size();
    ads().setAppState(AppState::Background);
    ASSERT_TRUE(ads().waitIdle(5s));
    for (int i = 0; i < 20; ++i) {
        step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(engine->log().lines().size(), linesWhenGone) << engine->log().lines().back().text;
}

}  // namespace
}  // namespace bl::test
