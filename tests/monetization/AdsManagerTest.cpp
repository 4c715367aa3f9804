/*
 * Runs AdsManager against an ad network that the test controls, and judges it by the network's
 * load history and visible banners and by the lines it logs. start() loads a scene with a manager
 * and normally settles, so the first loads are finished; a test then makes a request, settles
 * again and checks the outcome. The static AdsManager::instance carries over from one scene load
 * to the next, so a test that needs several fresh managers resets it before each start.
 */
#include <gtest/gtest.h>

#include "monetization/AdsManager.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

// Lets the network's reports fall due at the end of one frame, after its scripts and before its
// destroys, as the headless runs' clock does.
class ReportsAtFrameEnd : public EngineSystem {
  public:
    explicit ReportsAtFrameEnd(AdNetwork& ads) : ads_(ads) {}
    void render() override {
        if (armed) ads_.advance(std::chrono::milliseconds(10));
        armed = false;
    }
    // Set just before a step; render() clears it, so it covers a single frame.
    bool armed = false;

  private:
    // Borrowed, so the network has to stay alive as long as this system renders.
    AdNetwork& ads_;
};

class AdsManagerTest : public GameFixture {
  protected:
    // The manager in its own scene, configured by `setup` before it loads.
    AdsManager& start(const std::function<void(AdsManager&)>& setup = {}, bool initialize = true) {
        // The optional setup runs last in the scene callback, so it can override what is set here.
        // An empty std::function throws when called, hence the check.
        loadScene([&](Scene& s) {
            GameObject& keep = s.createRoot("AdsKeep");
            keep.setActive(false);
            GameObject& g = s.createRoot("AdsManager");
            AdsManager& m = g.addComponent<AdsManager>();
            m.persistentObject = &keep;
            if (setup) setup(m);
        });
        // Tests of requests that come too early pass false, which leaves the first loads
        // unfinished.
        if (initialize) settle();
        // The result is taken from the static instance and not from the component just added,
        // because a second copy destroys itself and the survivor is the one to use.
        return *AdsManager::instance;
    }
    // Lists the ids in the order of the requests, with the load made at start-up included.
    std::vector<std::string> loadedIds(AdKind kind) {
        std::vector<std::string> out;
        for (const auto& r : ads().loadHistory())
            if (r.kind == kind) out.push_back(r.adUnitId);
        return out;
    }
};

TEST_F(AdsManagerTest, InterstitialIdsRotateAndEmptyIdsFallBackToTestIds) {
    // Start-up loads slot 0, and the three calls take slots 1, 2 and, after wrapping round, 0
    // again. Slot 1 is empty, so the test id fills its place without the rotation skipping a turn.
    AdsManager& m = start([](AdsManager& m) { m.admobInterstitialIds = {"own-a", "", "own-c"}; });
    m.loadAdMobInterstital0();
    m.loadAdMobInterstital0();
    m.loadAdMobInterstital0();
    settle();
    EXPECT_EQ(
        loadedIds(AdKind::Interstitial),
        (std::vector<std::string>{"own-a", AdsManager::kTestInterstitialId, "own-c", "own-a"}));
    // Neither of these two ids was configured, so both hold the fallback.
    EXPECT_EQ(m.admobRewardedVideoID, AdsManager::kTestRewardedId);
    EXPECT_EQ(m.appOpenAdID, AdsManager::kTestAppOpenId);
    EXPECT_TRUE(logged("Interstitial ad loaded with response : "));
    EXPECT_EQ(ads().loadHistory().front().keywords, std::vector<std::string>{"kiln-admob-sample"});
}

TEST_F(AdsManagerTest, TestModeUsesTestIdsAndDoesNotRotate) {
    AdsManager& m = start([](AdsManager& m) {
        m.ShowTestAds = true;
        m.admobInterstitialIds = {"own-a", "own-b"};
        m.admobBannerIds = "own-banner";
    });
    m.loadAdMobInterstital0();
    m.showAdMobBannerTop();
    settle();
    // One load comes from start-up and one from the explicit call. Both use the test id although
    // own ids are configured, and the index stays where it was.
    EXPECT_EQ(loadedIds(AdKind::Interstitial),
              (std::vector<std::string>{AdsManager::kTestInterstitialId,
                                        AdsManager::kTestInterstitialId}));
    EXPECT_EQ(m.currentIndex, 0);
    ASSERT_EQ(ads().visibleBanners().size(), 1u);
    EXPECT_EQ(ads().visibleBanners()[0].adUnitId, AdsManager::kTestBannerId);
}

TEST_F(AdsManagerTest, OneBannerPerPositionAndTheHideRemovesWhicheverIsThere) {
    AdsManager& m = start([](AdsManager& m) { m.admobBannerIds = "own-banner"; });
    m.hideAdmobTopBanner();  // an empty slot: nothing happens
    m.showAdMobBannerBottomLeft();
    // The rectangle asks for a position that is already taken, so it has to replace the first
    // banner. It also has an id of its own: the configured banner id is not borrowed for it.
    m.showAdMobRectangleBannerBottomLeft();
    settle();
    auto visible = ads().visibleBanners();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].position, AdPosition::BottomLeft);
    EXPECT_TRUE(visible[0].size == AdSize::mediumRectangle());
    EXPECT_EQ(visible[0].adUnitId, AdsManager::kTestBannerId) << "no rectangle id set";
    m.hideAdmobBottomLeftBanner();
    EXPECT_TRUE(ads().visibleBanners().empty());
}

TEST_F(AdsManagerTest, AnInterstitialThatIsNotReadyLogsAndLoadsAndTheNextRequestShows) {
    AdsManager& m = start({}, false);
    // Nothing has loaded yet, so this request fails and is not remembered; the counts of 1 further
    // down show that only the second request opened an ad.
    m.showAdmobInterstitial();
    EXPECT_TRUE(loggedError("Interstitial ad is not ready yet."));
    settle();
    m.showAdmobInterstitial();
    settle();
    EXPECT_TRUE(logged("Showing interstitial ad."));
    EXPECT_EQ(logCount("Interstitial ad full screen content opened."), 1u);
    EXPECT_EQ(logCount("Interstitial ad recorded an impression."), 1u);
    // Counted before the ad closes, so that the close accounts for exactly one more load.
    const std::size_t loads = loadedIds(AdKind::Interstitial).size();
    ASSERT_TRUE(ads().closeFullScreenAd());
    settle();
    EXPECT_EQ(logCount("Interstitial ad full screen content closed."), 1u);
    EXPECT_EQ(loadedIds(AdKind::Interstitial).size(), loads + 1)
        << "a closed interstitial loads the next";
}

// The cases fix which kind of ad opens for a given pair of memory sizes: 0 or 2 MB of graphics
// memory with 8192 MB of system memory gives the rewarded ad, 3 MB of each gives the rewarded
// interstitial.
TEST_F(AdsManagerTest, RewardedAdShowsOnceAndTheMemoryRuleChoosesTheKind) {
    struct Case {
        int graphicsMB;
        int systemMB;
        std::string opened;
    };
    const std::vector<Case> cases{{0, 8192, "Rewarded ad full screen content opened."},
                                  {2, 8192, "Rewarded ad full screen content opened."},
                                  {3, 3, "Rewarded interstitial ad full screen content opened."}};
    for (const auto& c : cases) {
        // The cases share one engine. Without the reset the manager of the previous case would
        // survive and the new one destroy itself, and old log lines would add to the counts.
        engine->log().clear();
        AdsManager::instance.reset();
        device().setGraphicsMemoryMB(c.graphicsMB);
        device().setSystemMemoryMB(c.systemMB);
        AdsManager& m = start();
        m.rewardshow();
        settle();
        ads().closeFullScreenAd();
        settle();
        // A second request after the close must not open the same ad again, so the count below
        // stays at 1.
        m.rewardshow();
        settle();
        EXPECT_EQ(logCount(c.opened), 1u) << c.graphicsMB << " MB";
        EXPECT_TRUE(logged("rewarded the user. Type: ")) << c.graphicsMB << " MB";
    }
}

TEST_F(AdsManagerTest, ForegroundShowsTheAppOpenAdOnlyWhenWanted) {
    AdsManager& m = start();
    // Each change of state is settled separately, so the background's line is counted before the
    // foreground shows the ad.
    ads().setAppState(AppState::Background);
    settle();
    EXPECT_EQ(logCount("sorry not availableForegroundTrueTrue"), 1u);
    ads().setAppState(AppState::Foreground);
    settle();
    EXPECT_EQ(logCount("aaappopenadForegroundTrueTrue"), 1u);
    EXPECT_TRUE(m.isShowingAppOpenAd);
    EXPECT_TRUE(logged("App open ad full screen content opened."));
}

TEST_F(AdsManagerTest, WithoutShowAppOpenAdTheForegroundLogsNothing) {
    start([](AdsManager& m) { m.showAppOpenAd = false; });
    ads().setAppState(AppState::Background);
    ads().setAppState(AppState::Foreground);
    settle();
    EXPECT_FALSE(logged("sorry not available"));
    EXPECT_FALSE(logged("aaappopenad"));
    EXPECT_FALSE(ads().showingFullScreenAd());
}

// The parameter is true when the network is to refuse to show the app-open ad.
class AppOpenBannersTest : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AppOpenBannersTest, BannersHideWhileTheAppOpenAdShowsAndReturnAfterItClosesOrFails) {
    const bool fails = GetParam();
    AdSettings s = ads().settings();
    if (fails) s.failShow = {AdKind::AppOpen};
    ads().setSettings(s);
    AdsManager& m = start();
    m.showAdMobBannerTopLeft();
    m.showAdMobRectangleBannerBottomLeft();
    settle();
    ASSERT_EQ(ads().visibleBanners().size(), 2u);
    m.ShowAdmobAppOpenAd();
    // Checked before settling: the banners go within the call itself, before it is known whether
    // the ad opens. The failure path therefore has to bring them back just as closing does.
    EXPECT_TRUE(ads().visibleBanners().empty()) << "hidden at once";
    settle();
    if (fails) {
        EXPECT_TRUE(loggedError("App open ad failed to open full screen content with error : "));
    } else {
        EXPECT_TRUE(m.isShowingAppOpenAd);
        ads().closeFullScreenAd();
        settle();
        EXPECT_EQ(logCount("App open ad full screen content closed."), 1u);
    }
    EXPECT_FALSE(m.isShowingAppOpenAd);
    EXPECT_EQ(ads().visibleBanners().size(), 2u);
    EXPECT_EQ(loadedIds(AdKind::AppOpen).size(), 2u) << "a new app-open ad is loaded";
}

// Turns the parameter into a readable test name, with false as Closes.
INSTANTIATE_TEST_SUITE_P(CloseOrFail, AppOpenBannersTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FailsToOpen" : "Closes"; });

TEST_F(AdsManagerTest, AnAppOpenRequestBeforeTheAdHasLoadedShowsNothingButTheNextOneDoes) {
    AdsManager& m = start({}, false);
    m.ShowAdmobAppOpenAd();
    EXPECT_FALSE(ads().showingFullScreenAd());
    settle();
    // The ad is loaded but still unused here, so the early request was dropped and not kept for
    // later.
    ASSERT_TRUE(m.IsAdAvailable());
    m.ShowAdmobAppOpenAd();
    settle();
    EXPECT_TRUE(ads().showingFullScreenAd());
    EXPECT_EQ(ads().showingFullScreenAd()->kind, AdKind::AppOpen);
}

TEST_F(AdsManagerTest, OneLiveManagerAcrossLoadsAndASecondCopyDestroysItself) {
    AdsManager& first = start();
    // Remembers the first manager, so the check can tell that the second load did not replace it.
    Ref<AdsManager> keep(first);
    start();
    EXPECT_TRUE(AdsManager::instance == keep);
    EXPECT_EQ(engine->findObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(loadedIds(AdKind::Interstitial).size(), 1u) << "the copy initialized nothing";
}

// The manager's object can go while the network still has reports for it: whether they come
// after it is gone or wait in the main thread's queue while it goes, they are dropped unheard.
TEST_F(AdsManagerTest, AReportAfterTheManagerIsGoneIsDropped) {
    // Added once, outside the loop, because the engine keeps the system for both rounds.
    auto& frameEnd = engine->addSystem(std::make_unique<ReportsAtFrameEnd>(ads()));
    for (const bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "queued while it goes" : "gone before the report");
        AdsManager::instance.reset();
        AdsManager& m = start();
        engine->log().clear();
        // Both calls leave reports outstanding; settling here would deliver them while the manager
        // still exists.
        m.showAdmobInterstitial();
        m.LoadVideoAD();
        ASSERT_TRUE(ads().showingFullScreenAd());
        engine->destroy(m.gameObject());
        frameEnd.armed = queued;
        step();
        EXPECT_FALSE(AdsManager::instance);
        // Proves that reports really were waiting in the queue. Otherwise this round would test
        // the same thing as the other.
        if (queued) {
            EXPECT_GT(engine->mainThread().size(), 0u);
        }
        ads().setAppState(AppState::Background);
        settle();
        // The request's own line must be there, which shows that the missing lines below are not
        // due to a silent log.
        EXPECT_TRUE(logged("Showing interstitial ad."));
        for (const char* line : {"Interstitial ad full screen content opened.",
                                 "Interstitial ad recorded an impression.", "Interstitial ad paid",
                                 "Rewarded ad loaded with response : ", "sorry not available"})
            EXPECT_FALSE(logged(line)) << line;
        EXPECT_EQ(engine->log().errorCount(), 0u);
        // Takes the ad off the screen and returns to the foreground, so the next round starts from
        // the same state.
        ads().closeFullScreenAd();
        ads().setAppState(AppState::Foreground);
        settle();
    }
}

}  // namespace
}  // namespace bl::test
