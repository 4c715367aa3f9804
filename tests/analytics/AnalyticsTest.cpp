/*
 * Checks that events are kept both in memory and as lines in a log file, that malformed names are
 * refused, and that the dependency check answers later from another thread. Each test writes under
 * its own temporary folder and uses a manual clock, so delays pass only when the test advances it.
 * Events held in memory belong to one Analytics object, while the file gathers those of every
 * session that used its path.
 */
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/core/Log.h"
#include "tests/prefs/TempDir.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

// Shared starting point; a test that needs another status changes its own copy.
const AnalyticsSettings kManual{ServiceWorker::Clock::Manual, 2ms, DependencyStatus::Available};

TEST(Analytics, EventsAreAppendedAsJsonLinesAcrossSessions) {
    TempDir dir;
    const std::string path = dir.file("analytics.jsonl");
    Log log;
    {
        // The block ends the first session before the second opens the same file.
        Analytics first(path, log, kManual);
        EXPECT_TRUE(first.logEvent("Game_Next_Level"));
        EXPECT_TRUE(first.logEvent("Game_Level_Home"));
    }
    Analytics second(path, log, kManual);
    EXPECT_TRUE(second.logEvent("Game_Level_Home"));
    EXPECT_EQ(second.count("Game_Level_Home"), 1u);
    EXPECT_EQ(second.count("Game_Next_Level"), 0u);  // another session's

    const auto all = Analytics::readEventLog(path);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name, "Game_Next_Level");
    EXPECT_EQ(all[1].name, "Game_Level_Home");
    // Numbering restarts with each session: the third line of the file is the second session's
    // first event, so its seq is 1.
    EXPECT_EQ(all[2].seq, 1u);
    EXPECT_EQ(all[2].time, second.events()[0].time);
    // Only the length is compared, 24 characters, because the time itself differs from run to run.
    EXPECT_EQ(all[2].time.size(), std::string("2025-01-31T12:34:56.789Z").size());

    // One line has a number for its name and the other breaks off without a newline; the reader
    // skips both and still returns 3 events.
    std::ofstream(path, std::ios::app) << "{\"name\": 3}\n{\"seq\":9,\"na";  // damaged lines
    EXPECT_EQ(Analytics::readEventLog(path).size(), 3u);
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST(Analytics, RefusedNamesAreNotRecorded) {
    struct Case {
        std::string name;
        bool valid;
    };
    // A name starts with a letter, goes on with letters, digits or underscores, and has 1 to 40
    // characters; 40 passes and 41 is refused.
    const std::vector<Case> cases{
        {"Game_In_MainMenu", true},
        {"Setting", true},
        {"a1_b2", true},
        {std::string(40, 'x'), true},
        {"", false},
        {"1st", false},
        {"_lead", false},
        {"with space", false},
        {"dash-ed", false},
        {std::string(41, 'x'), false},
    };
    TempDir dir;
    Log log;
    Analytics analytics(dir.file("analytics.jsonl"), log, kManual);
    std::size_t accepted = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(analytics.logEvent(c.name), c.valid) << "'" << c.name << "'";
        accepted += c.valid ? 1 : 0;
    }
    // Four of the ten names are valid, so memory and file must each hold four events; a refused
    // name leaves no trace in either.
    EXPECT_EQ(analytics.events().size(), accepted);
    EXPECT_EQ(Analytics::readEventLog(dir.file("analytics.jsonl")).size(), accepted);
}

TEST(Analytics, DependencyCheckReportsItsStatusLaterOnTheWorker) {
    for (const auto status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        TempDir dir;
        Log log;
        AnalyticsSettings s = kManual;
        s.dependencyStatus = status;
        Analytics analytics(dir.file("a.jsonl"), log, s);
        std::optional<DependencyStatus> heard;
        std::thread::id on;
        analytics.checkAndFixDependencies([&](DependencyStatus st) {
            heard = st;
            on = std::this_thread::get_id();
        });
        // The delay in kManual is 2 ms: after the first millisecond nothing is heard, and the
        // second one completes it.
        analytics.advance(1ms);
        EXPECT_FALSE(heard);
        analytics.advance(1ms);
        EXPECT_EQ(heard, status);
        // The callback runs on another thread even with a manual clock, so a handler must not
        // assume it is on the caller's. Reading `heard` here relies on advance() returning after
        // the callback has run.
        EXPECT_NE(on, std::this_thread::get_id());
    }
    EXPECT_EQ(dependencyStatusName(DependencyStatus::Available), "Available");
    EXPECT_EQ(dependencyStatusFromName("UnavailableMissing"), DependencyStatus::UnavailableMissing);
}

TEST(Analytics, AnUnwritableLogKeepsEventsInMemoryAndSaysSoOnce) {
    TempDir dir;
    Log log;
    // The parent folders do not exist and are not created, so the file cannot be opened. Both
    // events are still accepted and counted, with one error logged for the two.
    Analytics analytics(dir.file("missing/dir/analytics.jsonl"), log, kManual);
    EXPECT_TRUE(analytics.logEvent("Setting"));
    EXPECT_TRUE(analytics.logEvent("Setting"));
    EXPECT_EQ(analytics.count("Setting"), 2u);
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.containsError("analytics: cannot open"));
}

}  // namespace
}  // namespace bl::test
