/*
 * Runs short automation scripts against the ad, analytics and messaging services and checks the
 * exit code and the error text. Each run builds a new driver and registers the commands on the
 * same three service objects, so what one script changes is still there for the next one in the
 * same test. Work handed to the services is let through by advancing their clocks from the test,
 * and the results are then read from the services directly.
 */
#include "app/ServiceCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/AutomationDriver.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/messaging/Messaging.h"
#include "tests/ads/AdTestSettings.h"
#include "tests/prefs/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

class ServiceCommandsTest : public EngineFixture {
  protected:
    // The temporary folder is declared before analytics because the log path comes from it; being
    // destroyed in reverse order, analytics is gone before the folder is.
    ServiceCommandsTest()
        : ads(manualAdSettings(), engine->log()),
          analytics(dir.file("analytics.jsonl"), engine->log(), {ServiceWorker::Clock::Manual}),
          messaging(prefs, engine->log(), {ServiceWorker::Clock::Manual}) {}

    // Exit code and what the driver wrote on failure.
    std::pair<int, std::string> run(const std::string& script) {
        std::ostringstream out, err;
        AutomationDriver driver(CommandContext{*engine, out, [this](int n) { step(n); }, kFrame});
        // Only the error stream is returned; what a command prints goes to the local `out` and is
        // dropped.
        ServiceCommands::registerAll(driver, ads, analytics, messaging);
        const int rc = driver.runText(script, err);
        return {rc, err.str()};
    }

    TempDir dir;
    AdNetwork ads;
    Analytics analytics;
    Messaging messaging;
};

TEST_F(ServiceCommandsTest, ExpectEventCountsWhatWasSent) {
    analytics.logEvent("Game_Next_Level");
    analytics.logEvent("Game_Level_Home");
    analytics.logEvent("Game_Level_Home");
    struct Case {
        std::string line;
        std::string failure;  // "" when the line passes
    };
    // Without a count, one or more events pass: Game_Level_Home was logged twice and passes bare
    // and with 2. A count of 0 asks that the event is absent.
    const std::vector<Case> cases{
        {"expect-event Game_Level_Home", ""},
        {"expect-event Game_Level_Home 2", ""},
        {"expect-event Setting 0", ""},
        {"expect-event Game_Next_Level 2", "event Game_Next_Level was sent 1 times, expected 2"},
        {"expect-event Setting", "event Setting was not sent"},
        {"expect-event", "usage"},
        {"expect-event Setting x", "'x' is not a whole number"},
    };
    for (const auto& c : cases) {
        const auto [rc, err] = run(c.line);
        EXPECT_EQ(rc, c.failure.empty() ? 0 : 1) << c.line;
        // For a passing line the expected text is empty, which find() locates at 0, so only the
        // exit code decides.
        EXPECT_NE(err.find(c.failure), std::string::npos) << c.line << ": " << err;
    }
}

TEST_F(ServiceCommandsTest, DriveAppStateMessagesAndTheFullScreenAd) {
    std::vector<std::string> heard;
    ads.onAppStateChanged().add([&](AppState s) {
        heard.push_back(s == AppState::Background ? "background" : "foreground");
    });
    messaging.addMessageReceivedHandler(
        [&](RemoteMessage m) { heard.push_back(m.from + ": " + m.text); });
    std::shared_ptr<InterstitialAd> ad;
    ads.loadInterstitial("i", AdRequest(), [&](auto a, auto) { ad = a; });
    // The load callback has to fill `ad` first, or show() would be called through a null pointer.
    ads.advance(2ms);
    ad->show();

    EXPECT_EQ(run("app-state background\n"
                  "app-state foreground\n"
                  "push-message \"Bus Depot\" \"New route open\"\n"
                  "ad-settings fill=0 latency=5\n"
                  "ad-close\n")
                  .first,
              0);
    // Both clocks move on before `heard` is read, so reports still waiting in either service get
    // delivered.
    ads.advance(2ms);
    messaging.advance(100ms);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"background", "foreground", "Bus Depot: New route open"}));
    EXPECT_EQ(ads.settings().fillRate, 0.0);
    EXPECT_FALSE(ads.showingFullScreenAd());

    // The first script already closed the ad, and the services are shared between runs, so there
    // is nothing left to close.
    const auto [rc, err] = run("ad-close");
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("no full-screen ad is showing"), std::string::npos) << err;
    EXPECT_EQ(run("app-state sideways").first, 1);
    EXPECT_EQ(run("ad-settings fill=2").first, 1);
}

}  // namespace
}  // namespace bl::test
