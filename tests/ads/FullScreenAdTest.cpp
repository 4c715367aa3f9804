/*
 * Checks the events four kinds of full-screen ad report, and their order, when shown, clicked,
 * closed, refused or destroyed. Each test calls start() first, which loads one ad per kind and
 * hooks its events to a shared Recorder; the lines begin with the unit id, so one list shows which
 * ad spoke. The ads compete for a single screen, and events arrive only once the manual clock has
 * moved on.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"
#include "tests/ads/AdTestSettings.h"
#include "tests/services/Recorder.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// One network with one loaded ad of each kind; every event lands in `rec` as text.
class FullScreenAdTest : public ::testing::Test {
  protected:
    void start(AdSettings settings = manualAdSettings()) {
        net = std::make_unique<AdNetwork>(settings, log);
        net->loadInterstitial("i", AdRequest(), [&](auto ad, auto) { interstitial = ad; });
        net->loadRewardedInterstitial("ri", AdRequest(), [&](auto ad, auto) { rewardedInt = ad; });
        net->loadRewarded("r", AdRequest(), [&](auto ad, auto) { rewarded = ad; });
        net->loadAppOpen("ao", ScreenOrientation::LandscapeLeft, AdRequest(),
                         [&](auto ad, auto) { appOpen = ad; });
        net->advance(2ms);
        // Dereferences each pointer, so the settings passed in must let the four loads succeed
        // within the 2 ms just advanced.
        for (FullScreenAd* ad : all()) watch(*ad);
    }
    std::vector<FullScreenAd*> all() {
        return {interstitial.get(), rewardedInt.get(), rewarded.get(), appOpen.get()};
    }
    void watch(FullScreenAd& ad) {
        const std::string u = ad.adUnitId() + " ";
        ad.onOpened().add([this, u] { rec.add(u + "opened"); });
        ad.onImpression().add([this, u] { rec.add(u + "impression"); });
        ad.onPaid().add([this, u](AdValue v) {
            rec.add(u + "paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        });
        ad.onClicked().add([this, u] { rec.add(u + "clicked"); });
        ad.onClosed().add([this, u] { rec.add(u + "closed"); });
        ad.onFailedToOpen().add(
            [this, u](AdError e) { rec.add(u + "failed " + std::to_string(e.codeNumber())); });
    }
    // Shows `ad` whatever its kind; rewarded kinds report their reward too.
    void show(FullScreenAd* ad) {
        const auto onReward = [this, u = ad->adUnitId()](Reward r) {
            rec.add(u + " reward " + r.type + " " + std::to_string(r.amount));
        };
        // The kind is found by comparing addresses, because show() has no common form: the
        // rewarded kinds take a reward callback.
        if (ad == interstitial.get()) interstitial->show();
        if (ad == rewardedInt.get()) rewardedInt->show(onReward);
        if (ad == rewarded.get()) rewarded->show(onReward);
        if (ad == appOpen.get()) appOpen->show();
    }
    // Ends the network while the ads, the recorder and the log still exist; by member order alone
    // the ads would be destroyed before it.
    void TearDown() override { net.reset(); }

    Log log;
    Recorder rec;
    std::unique_ptr<AdNetwork> net;
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedInterstitialAd> rewardedInt;
    std::shared_ptr<RewardedAd> rewarded;
    std::shared_ptr<AppOpenAd> appOpen;
};

TEST_F(FullScreenAdTest, ShowReportsOpenedImpressionPaidThenRewardAndClosedOnClose) {
    start();
    for (FullScreenAd* ad : all()) {
        const std::string u = ad->adUnitId() + " ";
        const bool rewards = ad == rewarded.get() || ad == rewardedInt.get();
        rec.clear();
        ASSERT_TRUE(ad->canShowAd());
        show(ad);
        // The screen is taken as soon as show() is called; just the events wait for the latency.
        EXPECT_FALSE(ad->canShowAd());
        ASSERT_TRUE(net->showingFullScreenAd());
        EXPECT_EQ(net->showingFullScreenAd()->adUnitId, ad->adUnitId());
        net->advance(2ms);
        // The value is in millionths of the currency unit, so 1500 is 0.0015 USD.
        EXPECT_EQ(rec.lines(), (Lines{u + "opened", u + "impression", u + "paid 1500 USD"}));
        rec.clear();
        EXPECT_TRUE(net->clickFullScreenAd());
        EXPECT_TRUE(net->closeFullScreenAd());
        EXPECT_FALSE(net->showingFullScreenAd());
        net->advance(2ms);
        // Click and close happen before the clock moves and still arrive in order. For "r" that
        // gives clicked, reward coins 10, closed; for "i", clicked and closed. The reward comes
        // with the closing, not the opening.
        Lines after{u + "clicked"};
        if (rewards) after.push_back(u + "reward coins 10");
        after.push_back(u + "closed");
        EXPECT_EQ(rec.lines(), after);
        // An ad shows once.
        rec.clear();
        show(ad);
        net->advance(2ms);
        EXPECT_EQ(rec.lines(), Lines{u + "failed 4"});
    }
    EXPECT_FALSE(rec.ranOnTestThread());
    EXPECT_FALSE(net->closeFullScreenAd());
}

TEST_F(FullScreenAdTest, ClosesItselfAfterTheAutoCloseTime) {
    AdSettings s = manualAdSettings();
    s.autoClose = 50ms;
    start(s);
    show(interstitial.get());
    // The 50 ms count from show(), not from the opened event. The ad leaves the screen at 50 ms
    // exactly, and its closed event needs the 2 ms latency on top.
    net->advance(49ms);
    EXPECT_TRUE(net->showingFullScreenAd());
    net->advance(1ms);
    EXPECT_FALSE(net->showingFullScreenAd());
    net->advance(2ms);
    EXPECT_EQ(rec.lines().back(), "i closed");
}

TEST_F(FullScreenAdTest, FailsToOpenWhenForcedOrWhenTheScreenIsTaken) {
    AdSettings s = manualAdSettings();
    s.failShow = {AdKind::AppOpen};
    start(s);
    show(appOpen.get());
    show(interstitial.get());
    show(rewarded.get());  // the interstitial holds the screen
    net->advance(2ms);
    // The forced failure never takes the screen, so the interstitial can open after it. The lines
    // follow the order of the show() calls.
    EXPECT_EQ(rec.lines(),
              (Lines{"ao failed 0", "i opened", "i impression", "i paid 1500 USD", "r failed 5"}));
    EXPECT_EQ(net->showingFullScreenAd()->kind, AdKind::Interstitial);
}

TEST_F(FullScreenAdTest, DestroyDropsPendingEventsAndLeavesTheScreen) {
    start();
    show(rewarded.get());
    // Destroyed before the clock moves, so its opened, impression and paid events are still
    // pending and must be dropped. The screen is free at once, without an advance.
    rewarded->destroy();
    EXPECT_FALSE(net->showingFullScreenAd());
    EXPECT_FALSE(rewarded->canShowAd());
    // Events of an ad nobody holds any more are not reported either.
    show(interstitial.get());
    interstitial.reset();
    net->advance(2ms);
    EXPECT_TRUE(rec.lines().empty());
}

}  // namespace
}  // namespace bl::test
