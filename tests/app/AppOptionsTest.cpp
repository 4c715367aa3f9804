/*
 * Checks how command-line flags become application options and how bad ones are refused. The
 * window size is tested on the setter itself, where the reason can be read; the other tests go
 * through a helper that builds an argument list, hides the console output and reports the exit
 * code. A refused command line gives no options and a positive exit code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "tests/prefs/TempDir.h"

namespace bl::test {
namespace {

// Parses `args` after the program name; the exit code is -1 when parsing succeeded.
std::optional<AppOptions> parse(std::vector<std::string> args, int& exitCode) {
    args.insert(args.begin(), "busline");
    // The pointers refer to the strings inside `args`, so they are collected after the insert,
    // which may move those strings, and `args` must stay unchanged until parsing is done.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // Set beforehand so that a parse which leaves the code alone can be told from one that sets
    // it.
    exitCode = -1;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto options = AppOptions::parse(static_cast<int>(argv.size()), argv.data(), exitCode);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return options;
}

TEST(AppOptionsTest, TheWindowSizeIsTwoWholeNumbersAndNothingElse) {
    struct Case {
        std::string text;
        int width, height;  // 0 when the text is refused
        std::string why;
    };
    // The text is split at the first 'x', so "1280x720x1" leaves "720x1" as the height and "x"
    // leaves an empty width. Width runs from 160 to 16384 and height from 90 to 16384; 160x90 is
    // the smallest size taken.
    const std::vector<Case> cases{
        {"1280x720", 1280, 720, ""},
        {"160x90", 160, 90, ""},
        {"x", 0, 0, "'' is not a whole number"},
        {"1280", 0, 0, "no 'x' between width and height"},
        {"1280x720junk", 0, 0, "'720junk' is not a whole number"},
        {"1280x", 0, 0, "'' is not a whole number"},
        {" 1280x720", 0, 0, "' 1280' is not a whole number"},
        {"1280x-720", 0, 0, "'-720' is out of range (90 to 16384)"},
        {"159x90", 0, 0, "'159' is out of range (160 to 16384)"},
        {"99999999999999999999x720", 0, 0, "is out of range"},
        {"1280x720x1", 0, 0, "'720x1' is not a whole number"},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string why;
        const bool taken = o.setWindowSize(c.text, why);
        EXPECT_EQ(taken, c.width != 0) << c.text;
        if (taken) {
            EXPECT_EQ(o.windowWidth, c.width) << c.text;
            EXPECT_EQ(o.windowHeight, c.height) << c.text;
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
            // A refused text leaves the default width in place, even when only the height was bad.
            EXPECT_EQ(o.windowWidth, 1280) << c.text;
        }
    }
}

TEST(AppOptionsTest, BadFlagsStopTheStartWithAnExitCode) {
    TempDir dir;
    int exitCode = 0;
    EXPECT_FALSE(parse({"--window", "1280x720junk"}, exitCode));
    EXPECT_GT(exitCode, 0);
    // A script path must exist and not be a folder.
    EXPECT_FALSE(parse({"--script", dir.path()}, exitCode));
    EXPECT_GT(exitCode, 0);
    EXPECT_FALSE(parse({"--script", dir.file("missing.script")}, exitCode));
    EXPECT_GT(exitCode, 0);

    // The parser takes /dev/null as a script; that it holds no commands only shows when the driver
    // reads it.
    const auto o = parse({"--window", "800x600", "--verbose", "--script", "/dev/null"}, exitCode);
    ASSERT_TRUE(o);
    EXPECT_EQ(exitCode, -1);
    EXPECT_EQ(o->windowWidth, 800);
    EXPECT_EQ(o->windowHeight, 600);
    EXPECT_TRUE(o->verbose);
    // Tells a size the user asked for from the default one.
    EXPECT_TRUE(o->windowGiven);
    EXPECT_FALSE(parse({}, exitCode)->verbose);
    EXPECT_FALSE(parse({}, exitCode)->windowGiven);
}

TEST(AppOptionsTest, LevelsNameAnExistingFolder) {
    TempDir dir;
    int exitCode = 0;
    EXPECT_FALSE(parse({"--levels", dir.file("missing")}, exitCode));
    EXPECT_GT(exitCode, 0);
    // This path exists but is not a folder, so existence alone is not enough.
    EXPECT_FALSE(parse({"--levels", "/dev/null"}, exitCode));
    const auto o = parse({"--levels", dir.path()}, exitCode);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->levelsDir, dir.path());
    EXPECT_TRUE(parse({}, exitCode)->levelsDir.empty());
}

}  // namespace
}  // namespace bl::test
