/*
 * Checks that logged text is made printable, that each line reaches memory, sinks and console, and
 * that this holds when several threads write at once. The console has its own lowest level, while
 * memory keeps every line whatever its level. A file that cannot be opened gives a reason and
 * leaves the log working.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace bl::test {
namespace {

TEST(LogTest, ControlCharactersAndBrokenUtf8AreEscapedReadableTextIsKept) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // Pairs of input and expected text. Tabs and valid UTF-8 pass unchanged; other control
    // characters and bytes that do not form valid UTF-8 become \x and two hex digits, one group a
    // byte.
    const std::vector<Case> cases{
        {"Driver Name : Ada", "Driver Name : Ada"},
        {"tab\tkept", "tab\tkept"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"two\nlines\r", "two\\x0alines\\x0d"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x9a\x8c",
         "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x9a\x8c"},
        {"csi \xc2\x9b|", "csi \\xc2\\x9b|"},            // U+009B, a C1 control
        {"lone \x9b and \xff", "lone \\x9b and \\xff"},  // not UTF-8
        {"cut \xe2\x82", "cut \\xe2\\x82"},              // sequence cut short
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},    // '/' in two bytes
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::printable(c.text), c.shown) << c.shown;
}

TEST(LogTest, EveryLineIsEscapedOnceForMemorySinksAndConsole) {
    Log log;
    std::vector<std::string> sunk;
    log.addSink([&](const Log::Line& line) { sunk.push_back(line.text); });
    // The console writes to stderr, so capture has to begin before the line is logged.
    testing::internal::CaptureStderr();
    log.setConsole(true);
    log.info("message from \x1b[31mred\x07");
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(console, "message from \\x1b[31mred\\x07\n");
    EXPECT_EQ(sunk, std::vector<std::string>{"message from \\x1b[31mred\\x07"});
    EXPECT_EQ(log.lines().at(0).text, sunk.at(0));
}

// SDL's and ALSA's messages come from the audio thread while the game logs on the main thread:
// every line arrives whole, once, in memory and at each sink. Run under the thread sanitizer.
TEST(LogTest, LinesFromSeveralThreadsAreEachKeptWhole) {
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    Log log;
    // The sink runs for lines from four writers, so the count is atomic. Relaxed order is enough
    // because the joins come before the final read.
    std::atomic<int> sunk{0};
    log.addSink([&](const Log::Line&) { sunk.fetch_add(1, std::memory_order_relaxed); });
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([&log, t] {
            for (int i = 0; i < kLines; ++i) {
                const std::string text =
                    "thread " + std::to_string(t) + " line " + std::to_string(i);
                // Even lines are info and odd ones errors, so half of the 800 lines, 400, count as
                // errors.
                if (i % 2 == 0)
                    log.info(text);
                else
                    log.error(text);
            }
        });
    // The main thread reads while they write.
    while (log.lines().size() < std::size_t{kThreads} * kLines) (void)log.errorCount();
    // Joined before the totals are read: all lines may be in memory while a sink call is still
    // running.
    for (auto& w : writers) w.join();
    EXPECT_EQ(log.lines().size(), std::size_t{kThreads} * kLines);
    EXPECT_EQ(log.errorCount(), std::size_t{kThreads} * kLines / 2);
    EXPECT_EQ(sunk.load(), kThreads * kLines);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(
            log.contains("thread " + std::to_string(t) + " line " + std::to_string(kLines - 1)));
}

TEST(LogTest, TheConsoleShowsLinesFromItsLevelUpAndMemoryKeepsAll) {
    Log log;
    log.setConsole(true, Log::Level::Warning);
    testing::internal::CaptureStderr();
    log.info("Interstitial ad loaded");
    log.warning("Audio off: no device");
    log.error("missing reference");
    // The info line is missing here, and the others carry their level as a prefix.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[warning] Audio off: no device\n[error] missing reference\n");
    EXPECT_EQ(log.lines().size(), 3u);
    // The warning is not counted as an error.
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.contains("Interstitial ad loaded"));
}

TEST(LogTest, AFileThatCannotBeOpenedIsReportedWithTheReason) {
    Log log;
    std::string why;
    // The directory is missing, so opening fails whatever the user's rights, and the system's text
    // for that error lands in why.
    EXPECT_FALSE(log.openFile("/nonexistent-dir/busline.log", why));
    EXPECT_EQ(why, "No such file or directory");
    log.info("still kept");
    EXPECT_TRUE(log.contains("still kept"));
}

}  // namespace
}  // namespace bl::test
