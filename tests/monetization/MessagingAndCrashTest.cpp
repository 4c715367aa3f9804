/*
 * Tests two small components: one that logs push messages and the arrival of a registration token,
 * and one that raises a test exception at a fixed frame interval. The messaging tests load the
 * component, move the services and frames forward and then read the log; the crash test listens
 * through the engine's crash reporter instead.
 */
#include <gtest/gtest.h>

#include "monetization/CrashReportTester.h"
#include "monetization/MessagingSetup.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

class MessagingSetupTest : public GameFixture {};

TEST_F(MessagingSetupTest, LogsThatATokenCameWithoutItAndNamesMessageSenders) {
    loadScene([](Scene& s) { s.createRoot("MessagingSetup").addComponent<MessagingSetup>(); });
    settle();
    messaging().pushMessage("fleet-office", "Route 7 reopened");
    settle();
    EXPECT_EQ(logCount("Received Registration Token: "), 1u);
    EXPECT_EQ(logCount("Received a new message from: fleet-office"), 1u);
    // The stored token must appear in no line at all. An empty token would be found at position 0
    // of any line, so this also fails if none was stored.
    for (const auto& line : engine->log().lines())
        EXPECT_EQ(line.text.find(prefs.getString(Messaging::kTokenKey)), std::string::npos)
            << line.text;
}

TEST_F(MessagingSetupTest, AFailedDependencyCheckLeavesMessagesUnheard) {
    AnalyticsSettings s;
    // On a manual clock the failed check is reported only when the test advances time. The service
    // is replaced before the scene loads, so the component meets the failing one.
    s.clock = ServiceWorker::Clock::Manual;
    s.latency = kLatency;
    s.dependencyStatus = DependencyStatus::UnavailableMissing;
    engine->provideService(std::make_unique<Analytics>(analyticsPath, engine->log(), s));
    loadScene(
        [](Scene& scene) { scene.createRoot("MessagingSetup").addComponent<MessagingSetup>(); });
    for (int i = 0; i < 4; ++i) {
        engine->service<Analytics>().advance(kLatency);
        messaging().advance(kLatency);
        step();
    }
    messaging().pushMessage("fleet-office", "hello");
    messaging().advance(kLatency);
    step();
    EXPECT_TRUE(loggedError("UnavailableMissing"));
    EXPECT_FALSE(logged("Received"));
    EXPECT_TRUE(engine->service<Analytics>().logEvent("Setting")) << "events are still sent";
}

class CrashReportTesterTest : public EngineFixture {};

TEST_F(CrashReportTesterTest, RaisesOnItsFirstFrameAndEvery61FramesAfter) {
    std::vector<std::uint64_t> frames;
    // Records the frame number of each matching report, which shows the interval and also that
    // frames go on after an exception.
    engine->setCrashReporter([&](const std::string& line) {
        if (line.find("test exception please ignore") != std::string::npos)
            frames.push_back(engine->time().frameCount());
    });
    loadScene([](Scene& s) { s.createRoot("tester").addComponent<CrashReportTester>(); });
    // 130 frames hold three reports, at 1, 1 + 61 and 62 + 61; the next would come at 184.
    step(130);
    // The scene switches on engine frame 1, which is the script's first frame.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 62, 123}));
}

}  // namespace
}  // namespace bl::test
