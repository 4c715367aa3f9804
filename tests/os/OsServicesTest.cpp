/*
 * Tests the services that reach outside the engine: opening links, quitting on signals and a
 * bridge that answers Android-style calls. UrlOpener is tried alone first, both only recording
 * links and starting real child processes. OsServices is then checked on top of it, through its
 * log, clipboard, notice handler and call journal. Signals and child processes belong to the whole
 * process, so these tests must leave none behind for the next.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/os/OsServices.h"
#include "platform/os/QuitSignals.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// open() returns an empty string on success and the reason otherwise, so its result must agree
// with isAllowed(). The scheme may be in capitals, but a host is required, and spaces, line breaks
// or a leading dash are refused.
TEST(UrlOpener, OnlyPlainHttpAndHttpsLinksPass) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://example.org/busline", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(UrlOpener::isAllowed(url), allowed) << url;
        // With false the opener only records the link and starts no program.
        UrlOpener recorder(false);
        EXPECT_EQ(recorder.open(url).empty(), allowed) << url;
        EXPECT_EQ(recorder.opened().size(), allowed ? 1u : 0u);
    }
}

// Waits (bounded) until every opener started has been collected.
bool reapAll(UrlOpener& urls, std::vector<std::string>& failures) {
    // At most 500 waits of 10 ms, about five seconds, so an opener that hangs fails the test
    // instead of blocking it.
    for (int i = 0; i < 500 && urls.running() > 0; ++i) {
        for (std::string& f : urls.reap()) failures.push_back(std::move(f));
        if (urls.running() > 0) usleep(10000);
    }
    return urls.running() == 0;
}

TEST(UrlOpener, OpenersAreCollectedOnceTheyEndAndFailuresSaySo) {
    struct Case {
        const char* program;
        bool failed;
    } cases[] = {{"true", false}, {"false", true}};
    // The standard programs true and false end with status 0 and 1, whatever arguments they get.
    for (const Case& c : cases) {
        UrlOpener urls(true, c.program);
        // Starting the program counts as success even for false; how it ended is known only once
        // it has been collected.
        for (int click = 0; click < 3; ++click) EXPECT_EQ(urls.open("https://example.org"), "");
        std::vector<std::string> failures;
        ASSERT_TRUE(reapAll(urls, failures)) << c.program;
        EXPECT_EQ(failures.size(), c.failed ? 3u : 0u) << c.program;
        if (c.failed) {
            EXPECT_EQ(failures[0], "The link opener false ended with status 1");
        }
        // No child is left behind, not even as a zombie.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
}

// A missing program is noticed in open() itself, not later as a child that failed.
TEST(UrlOpener, AMissingOpenerIsTheReasonAndTheLinkIsNotRecorded) {
    UrlOpener urls(true, "busline-no-such-opener");
    EXPECT_EQ(urls.open("https://example.org"),
              "no link opener is installed (busline-no-such-opener not found)");
    EXPECT_TRUE(urls.opened().empty());
    EXPECT_EQ(urls.running(), 0u);
}

class OsServicesTest : public EngineFixture {};

TEST(QuitSignals, SigtermAndSigintQuitTheAppAtTheNextFrame) {
    QuitSignals::install();
    for (int signal : {SIGTERM, SIGINT}) {
        // Each signal gets a new engine, because the first one has already been asked to quit.
        Engine engine(1);
        OsServices os(engine, false);
        // A pass without a signal comes first, to show that the quit below is caused by the signal
        // and not by an earlier one.
        os.processInput();
        EXPECT_FALSE(engine.quitRequested());
        // raise() returns only after the handler has run, so the signal can be checked at once.
        // The engine learns of it at the next processInput().
        std::raise(signal);
        EXPECT_EQ(QuitSignals::received(), signal);
        os.processInput();
        EXPECT_TRUE(engine.quitRequested());
        EXPECT_TRUE(
            engine.log().contains(signal == SIGINT ? "Quitting on SIGINT" : "Quitting on SIGTERM"));
        // The received signal is kept outside the engine and would otherwise make the next round
        // quit too early.
        QuitSignals::clear();
    }
}

TEST_F(OsServicesTest, ASharedStoreLinkLandsOnTheClipboardAndThePlayerIsTold) {
    OsServices os(*engine, false);
    std::string notice;
    os.setNoticeHandler([&](const std::string& n) { notice = n; });
    HostBridge& b = os.bridge();
    const BridgeObject intent = b.newObject(HostBridge::kIntentClass);
    b.call(intent, "setAction", {b.getStatic(HostBridge::kIntentClass, "ACTION_SEND")});
    b.call(intent, "putExtra",
           {b.getStatic(HostBridge::kIntentClass, "EXTRA_TEXT"),
            std::string("https://example.org/busline")});
    b.call(intent, "setType", {std::string("text/plain")});
    // The bridge returns a variant; std::get below throws if it does not hold an object.
    const BridgeValue activity = b.getStatic(HostBridge::kHostActivityClass, "currentActivity");
    const BridgeValue chooser =
        b.callStatic(HostBridge::kIntentClass, "createChooser", {intent, std::string("Share")});
    b.call(std::get<BridgeObject>(activity), "startActivity", {chooser});

    EXPECT_EQ(os.clipboard().text(), "https://example.org/busline");
    EXPECT_EQ(notice, OsServices::kShareNotice);
    // Objects are numbered as they are created: the activity is already 1, the intent becomes 2
    // and the chooser 3. The whole journal is compared, so an additional or reordered call fails
    // as well.
    const std::vector<std::string> expected{
        "new android.content.Intent() -> Intent#2",
        "get android.content.Intent.ACTION_SEND -> \"android.intent.action.SEND\"",
        "call Intent#2.setAction(\"android.intent.action.SEND\")",
        "get android.content.Intent.EXTRA_TEXT -> \"android.intent.extra.TEXT\"",
        "call Intent#2.putExtra(\"android.intent.extra.TEXT\", \"https://example.org/busline\")",
        "call Intent#2.setType(\"text/plain\")",
        "get org.busline.HostActivity.currentActivity -> HostActivity#1",
        "call android.content.Intent.createChooser(Intent#2, \"Share\")",
        "call HostActivity#1.startActivity(Intent#3)"};
    EXPECT_EQ(b.journal(), expected);
}

// Unknown names on the bridge throw, whereas a refused link returns false and logs why. Only the
// accepted link is recorded.
TEST_F(OsServicesTest, UnknownClassesMethodsAndRefusedLinksAreErrors) {
    OsServices os(*engine, false);
    EXPECT_THROW(os.bridge().newObject("java.lang.Runtime"), std::invalid_argument);
    const BridgeObject intent = os.bridge().newObject(HostBridge::kIntentClass);
    EXPECT_THROW(os.bridge().call(intent, "exec", {std::string("rm")}), std::invalid_argument);
    EXPECT_FALSE(os.openUrl("file:///home"));
    EXPECT_TRUE(loggedError("Refused to open \"file:///home\""));
    EXPECT_TRUE(loggedError("only http and https links open"));
    EXPECT_TRUE(os.openUrl("https://example.org"));
    EXPECT_EQ(os.urls().opened(), std::vector<std::string>{"https://example.org"});
}

TEST_F(OsServicesTest, ALinkThatCannotOpenSaysTheRealReason) {
    // Here true makes the service start a real program, and the name given does not exist.
    OsServices os(*engine, true, "busline-no-such-opener");
    EXPECT_FALSE(os.openUrl("https://example.org"));
    EXPECT_TRUE(loggedError("Could not open \"https://example.org\": no link opener is installed"));
    // The link itself was allowed, so the log must not blame its scheme.
    EXPECT_FALSE(loggedError("only http and https"));
}

}  // namespace
}  // namespace bl::test
