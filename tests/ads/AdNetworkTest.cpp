/*
 * Checks when and on which thread an ad network reports loads, initialization and app state
 * changes, and which settings it accepts. The network tests run on a manual clock: a call queues
 * its outcome, advance() makes it due, and where a Recorder is used it keeps the reported lines
 * and can tell whether they ran off the test thread. The settings tests parse text and compare the
 * resulting values or the refusal.
 */
#include "platform/ads/AdNetwork.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/ads/AdTestSettings.h"
#include "tests/services/Recorder.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

// Loads one ad of `kind` and says what came back: "ad <unit>" or "error <code>". A banner is
// returned: its events are reported only while someone holds it.
std::shared_ptr<BannerView> loadOne(AdNetwork& net, AdKind kind, const std::string& unit,
                                    Recorder& rec) {
    // Generic because the ad types differ by kind. error is read only when ad is null, so a failed
    // load has to carry one.
    const auto report = [&rec](const auto& ad, const std::optional<AdError>& error) {
        rec.add(ad ? "ad " + ad->adUnitId() : "error " + std::to_string(error->codeNumber()));
    };
    const AdRequest request;
    switch (kind) {
        case AdKind::Interstitial:
            net.loadInterstitial(unit, request, report);
            break;
        case AdKind::RewardedInterstitial:
            net.loadRewardedInterstitial(unit, request, report);
            break;
        case AdKind::Rewarded:
            net.loadRewarded(unit, request, report);
            break;
        case AdKind::AppOpen:
            net.loadAppOpen(unit, ScreenOrientation::LandscapeLeft, request, report);
            break;
        case AdKind::Banner: {
            auto banner = net.createBanner(unit, AdSize::banner(), AdPosition::Top);
            // The handlers go on before loadAd, and unit is captured by value because the event
            // fires after this function has returned.
            banner->onLoaded().add([&rec, unit] { rec.add("ad " + unit); });
            banner->onLoadFailed().add(
                [&rec](AdError e) { rec.add("error " + std::to_string(e.codeNumber())); });
            banner->loadAd(request);
            return banner;
        }
    }
    return nullptr;
}

TEST(AdNetwork, InitializationCompletesOnTheWorkerAfterTheLatency) {
    Log log;
    AdNetwork net(manualAdSettings(), log);
    Recorder rec;
    net.initialize([&] { rec.add("initialized"); });
    // Half of the 2 ms latency, so nothing may be reported yet. The next millisecond reaches it
    // exactly, and that is enough.
    net.advance(1ms);
    EXPECT_TRUE(rec.lines().empty());
    EXPECT_FALSE(net.isInitialized());
    net.advance(1ms);
    EXPECT_EQ(rec.lines(), std::vector<std::string>{"initialized"});
    EXPECT_TRUE(net.isInitialized());
    EXPECT_FALSE(rec.ranOnTestThread());
}

TEST(AdNetwork, LoadOutcomesFollowTheSettings) {
    struct Case {
        AdKind kind;
        std::string settings;
        std::string unit;
        std::string expect;
    };
    const AdKind kinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedInterstitial,
                            AdKind::Rewarded, AdKind::AppOpen};
    std::vector<Case> cases;
    // Each kind gets the same four cases, 20 in all, and each case its own network, so a forced
    // failure can't carry over.
    for (const AdKind k : kinds) {
        const std::string name(adKindName(k));
        cases.push_back({k, "", "unit-1", "ad unit-1"});
        cases.push_back({k, "fail-load=" + name, "unit-1", "error 2"});
        cases.push_back({k, "fill=0", "unit-1", "error 3"});
        cases.push_back({k, "", "", "error 1"});
    }
    // Forcing one kind leaves the others alone.
    cases.push_back({AdKind::Rewarded, "fail-load=interstitial,app-open", "u", "ad u"});
    for (const auto& c : cases) {
        AdSettings settings = manualAdSettings();
        ASSERT_EQ(settings.apply(c.settings), "");
        Log log;
        AdNetwork net(settings, log);
        Recorder rec;
        // Held to the end of the iteration; if the result were dropped, a banner would be gone
        // before advance() and its case would record no line.
        const auto banner = loadOne(net, c.kind, c.unit, rec);
        EXPECT_TRUE(rec.lines().empty());
        net.advance(2ms);
        EXPECT_EQ(rec.lines(), std::vector<std::string>{c.expect})
            << adKindName(c.kind) << " with '" << c.settings << "'";
    }
}

TEST(AdNetwork, FillRateDrawsRepeatWithTheSeed) {
    const auto fills = [](std::uint32_t seed) {
        AdSettings s = manualAdSettings();
        s.fillRate = 0.5;
        s.seed = seed;
        Log log;
        AdNetwork net(s, log);
        // The clock isn't advanced in this test: whether a load fills is settled when it is asked
        // for, and loadHistory shows it at once. A null callback is accepted.
        for (int i = 0; i < 40; ++i) net.loadInterstitial("u", AdRequest(), nullptr);
        std::string pattern;
        for (const auto& r : net.loadHistory()) pattern += r.filled ? '1' : '0';
        return pattern;
    };
    const std::string a = fills(7);
    EXPECT_EQ(a, fills(7));
    EXPECT_NE(a, fills(8));
    // At a rate of 0.5, 40 draws average 20 fills. The bounds accept 11 to 29, and since the seed
    // fixes the draws, the count is the same on each run.
    const auto filled = std::count(a.begin(), a.end(), '1');
    EXPECT_GT(filled, 10);
    EXPECT_LT(filled, 30);
}

TEST(AdNetwork, ResponseInfoNamesTheUnitAndTheKeywords) {
    Log log;
    AdNetwork net(manualAdSettings(), log);
    std::shared_ptr<InterstitialAd> held;
    net.loadInterstitial("unit-7", AdRequest().addKeyword("bus-games"),
                         [&](auto ad, auto) { held = ad; });
    net.advance(2ms);
    ASSERT_TRUE(held);
    const std::string text = held->responseInfo().toString();
    EXPECT_NE(text.find("unit-7"), std::string::npos) << text;
    EXPECT_NE(text.find("bus-games"), std::string::npos) << text;
    const auto history = net.loadHistory();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].keywords, std::vector<std::string>{"bus-games"});
}

TEST(AdNetwork, AppStateReportsChangesOnly) {
    Log log;
    AdNetwork net(manualAdSettings(), log);
    Recorder rec;
    net.onAppStateChanged().add(
        [&](AppState s) { rec.add(s == AppState::Foreground ? "foreground" : "background"); });
    // The network starts in the foreground, so the first value is no change, and neither is the
    // repeated Background: four calls give two reports. Advancing after each call delivers one
    // change before the next is made.
    for (const AppState s :
         {AppState::Foreground, AppState::Background, AppState::Background, AppState::Foreground}) {
        net.setAppState(s);
        net.advance(2ms);
    }
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"background", "foreground"}));
    EXPECT_FALSE(rec.ranOnTestThread());
}

TEST(AdNetwork, NoReportRunsAfterTheNetworkIsGone) {
    Recorder rec;
    std::shared_ptr<InterstitialAd> survivor;
    {
        Log log;
        AdSettings s = manualAdSettings();
        AdNetwork net(s, log);
        net.loadInterstitial("u", AdRequest(), [&](auto ad, auto) { survivor = ad; });
        net.advance(2ms);
        survivor->onOpened().add([&] { rec.add("opened"); });
        // This and the rewarded load are still waiting when the block ends, because the clock
        // isn't advanced again. Destroying the network must drop them, not run them.
        net.initialize([&] { rec.add("initialized"); });
        net.loadRewarded("u", AdRequest(), [&](auto, auto) { rec.add("loaded"); });
    }
    // The ad outlives its network and goes quiet.
    survivor->show();
    EXPECT_TRUE(rec.lines().empty());
}

TEST(AdSettings, ApplyTakesWordsOrRefusesTheWholeText) {
    struct Case {
        std::string text;
        bool ok;
    };
    // Limits are tested from both sides: 86400000 ms is 24 * 60 * 60 * 1000, one day, and passes
    // while 86400001 doesn't; 4294967295 is the largest 32-bit seed. Leading zeros don't make a
    // number too large.
    const std::vector<Case> cases{
        {"latency=3 fill=0.25 seed=9 auto-close=1500", true},
        {"fail-load=interstitial,app-open fail-show=rewarded", true},
        {"fail-load=none", true},
        {"fill=1.5", false},
        {"latency=-1", false},
        {"latency=abc", false},
        {"fail-show=popup", false},
        {"colour=red", false},
        {"latency", false},
        {"latency=86400000 auto-close=86400000", true},
        {"latency=0000000000000000005", true},
        {"latency=86400001", false},
        {"auto-close=9200000000000", false},
        {"latency=99999999999999999999999999", false},
        {"seed=4294967295", true},
        {"seed=4294967296", false},
    };
    for (const auto& c : cases) {
        AdSettings s;
        const AdSettings before = s;
        // A good word follows each case, so a refusal shows that nothing was applied: after
        // "colour=red fill=0.5" fillRate must be unchanged.
        const std::string why = s.apply(c.text + " fill=0.5");
        EXPECT_EQ(why.empty(), c.ok) << c.text << ": " << why;
        if (!c.ok) {
            EXPECT_EQ(s.fillRate, before.fillRate) << c.text;
        }
    }
    AdSettings s;
    ASSERT_EQ(s.apply("latency=3 fill=0.25 seed=9 auto-close=1500 fail-load=banner,rewarded"), "");
    EXPECT_EQ(s.latency, 3ms);
    EXPECT_EQ(s.fillRate, 0.25);
    EXPECT_EQ(s.seed, 9u);
    EXPECT_EQ(s.autoClose, 1500ms);
    EXPECT_EQ(s.failLoad, (std::set<AdKind>{AdKind::Banner, AdKind::Rewarded}));
}

// Delays become nanoseconds on a running clock: beyond a day they are refused by name, whether
// parsed or set in code, and the longest one taken still runs without overflow.
TEST(AdSettings, DelaysAreBoundedToADay) {
    AdSettings s;
    EXPECT_EQ(s.apply("auto-close=9200000000000"),
              "auto-close: at most 86400000 ms (one day), got 9200000000000");
    // Too long for a 64-bit integer, yet refused as too large and quoted as typed, so the parser
    // must neither overflow nor call it malformed.
    EXPECT_EQ(s.apply("latency=99999999999999999999999999"),
              "latency: at most 86400000 ms (one day), got 99999999999999999999999999");
    EXPECT_EQ(s.apply("latency=-5"), "latency: not a whole number of milliseconds: -5");

    Log log;
    AdSettings wild = manualAdSettings();
    // 9.2e12 ms is 9.2e18 ns, just under the signed 64-bit limit of about 9.22e18, so adding it to
    // a clock that has run long enough would overflow. The constructor and setSettings both have
    // to throw, and the network stays usable after the refused call.
    wild.latency = std::chrono::milliseconds(9'200'000'000'000);
    EXPECT_THROW(AdNetwork(wild, log), std::invalid_argument);
    AdNetwork net(manualAdSettings(), log);
    EXPECT_THROW(net.setSettings(wild), std::invalid_argument);

    AdSettings longest = manualAdSettings();
    longest.latency = AdSettings::kMaxDelay;
    longest.autoClose = AdSettings::kMaxDelay;
    net.setSettings(longest);
    std::shared_ptr<InterstitialAd> ad;
    net.loadInterstitial("i", AdRequest(), [&](auto a, auto) { ad = a; });
    net.advance(AdSettings::kMaxDelay);
    ASSERT_TRUE(ad);
    ad->show();
    // Auto-close is due exactly one day after show(): a millisecond short the ad is still up, and
    // the last millisecond closes it. The clock has then covered two days.
    net.advance(AdSettings::kMaxDelay - 1ms);
    EXPECT_TRUE(net.showingFullScreenAd()) << "closes a day after it opened";
    net.advance(1ms);
    EXPECT_FALSE(net.showingFullScreenAd());
}

}  // namespace
}  // namespace bl::test
