#include "platform/crash/CrashReporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "tests/prefs/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

const std::regex kStamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z .*)");

// Raises on its first frame and then every third frame, as a diagnostic script would.
class Raiser : public Behaviour {
  public:
    void everyFrame() override {
        if (frames_++ % 3 == 0) throw std::runtime_error("test exception please ignore");
    }

  private:
    int frames_ = 0;
};

TEST(CrashReporter, EachReportIsOneStampedLineInTheFile) {
    TempDir dir;
    const std::string path = dir.file("crashes.log");
    {
        CrashReporter crash(path);
        EXPECT_TRUE(dir.names().empty());  // no file until something is reported
        EXPECT_TRUE(crash.record("first"));
        EXPECT_TRUE(crash.record("two\nlines\r\n"));
        EXPECT_TRUE(crash.record("sender \x1b[2J\x07 caf\xc3\xa9"));
    }
    CrashReporter again(path);
    again.record("next session");
    const auto lines = CrashReporter::readLog(path);
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& l : lines) EXPECT_TRUE(std::regex_match(l, kStamp)) << l;
    EXPECT_EQ(lines[1].substr(25), "two\\nlines\\n");
    EXPECT_EQ(lines[2].substr(25), "sender \\x1b[2J\\x07 caf\xc3\xa9");
    EXPECT_EQ(again.records(), std::vector<std::string>{lines[3]});
}

// A report that cannot reach its file is not lost without a word: one warning, the reports kept
// in memory, and the file tried again, so reports written once it can be opened are saved.
TEST(CrashReporter, AFileThatCannotBeOpenedIsSaidOnceAndTheGameGoesOn) {
    TempDir dir;
    const std::string path = dir.file("missing/crashes.log");
    std::ostringstream warnings;
    CrashReporter crash(path, warnings);
    EXPECT_FALSE(crash.record("first"));
    EXPECT_FALSE(crash.record("second"));
    EXPECT_EQ(warnings.str(), "crash reporter: cannot open " + path +
                                  ": No such file or directory; crash reports are not saved\n");
    EXPECT_EQ(crash.records().size(), 2u);
    std::filesystem::create_directory(dir.file("missing"));
    EXPECT_TRUE(crash.record("third"));
    ASSERT_EQ(CrashReporter::readLog(path).size(), 1u);
    EXPECT_NE(CrashReporter::readLog(path)[0].find("third"), std::string::npos);
}

class CrashReporterEngineTest : public EngineFixture {};

TEST_F(CrashReporterEngineTest, TheEnginesCaughtExceptionsAreRecorded) {
    TempDir dir;
    CrashReporter crash(dir.file("crashes.log"));
    engine->setCrashReporter(crash.sink());
    loadScene([](Scene& s) { s.createRoot("tester").addComponent<Raiser>(); });
    step(6);  // seven frames with the loading one: raises on 1, 4 and 7
    const auto lines = CrashReporter::readLog(crash.path());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("test exception please ignore"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("tester"), std::string::npos) << lines[0];
    engine->shutdown();  // the reporter outlives the engine's last report
}

}  // namespace
}  // namespace bl::test
