/*
 * Runs automation scripts against a real engine with the sandbox scene and checks exit codes,
 * printed output and error messages. The tokenizer is tested alone first; the fixture then feeds
 * whole scripts or files to a driver whose step callback advances the engine and counts the
 * frames. That count lets the tests show that refused commands ran nothing and that waits became
 * the right number of frames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AutomationDriver.h"
#include "platform/prefs/PrefStore.h"
#include "scenes/GameScenes.h"
#include "tests/prefs/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

TEST(AutomationTokenizer, QuotesCommentsAndErrors) {
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
        bool error;
    };
    // Quotes keep spaces, including a trailing one, and an empty pair still yields a token. A
    // backslash keeps a quote inside the text. An unclosed quote is an error, yet the tokens read
    // so far are returned with it.
    const std::vector<Case> cases{
        {"wait 7", {"wait", "7"}, false},
        {"  expect-text a/b \"57%\"  ", {"expect-text", "a/b", "57%"}, false},
        {"expect-log \"Driver Name : \"", {"expect-log", "Driver Name : "}, false},
        {"set-pref name string \"\"", {"set-pref", "name", "string", ""}, false},
        {"# a comment", {}, false},
        {"print text \"say \\\"hi\\\"\"", {"print", "text", "say \"hi\""}, false},
        {"expect-log \"open", {"expect-log", "open"}, true},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AutomationDriver::tokenize(c.line, error), c.tokens) << c.line;
        EXPECT_EQ(!error.empty(), c.error) << c.line;
    }
}

class AutomationDriverTest : public EngineFixture {
  protected:
    // The load is asynchronous and no frame runs here, so a script must step the engine before it
    // can expect anything of the scene.
    void SetUp() override {
        GameScenes::registerAll(*engine);
        engine->loadSceneAsync(GameScenes::kSandbox);
    }
    // Each call makes a new driver, but the engine, the streams and the frame count are shared, so
    // they carry over between runs in one test.
    AutomationDriver driver() {
        return AutomationDriver(CommandContext{*engine, out,
                                               [this](int n) {
                                                   step(n);
                                                   frames += n;
                                               },
                                               kFrame});
    }
    int run(const std::string& script) { return driver().runText(script, err); }
    int runFile(const std::string& path) { return driver().runFile(path, err); }
    std::ostringstream out, err;
    long long frames = 0;
};

TEST_F(AutomationDriverTest, ExpectationsPassOnTheSandbox) {
    // The clock shows whole seconds, so stopping at 2.5 s leaves half a second of margin around "2
    // s". The last line would fail if it ran, which proves that quit ends the script with success.
    // The string literal is broken after \x07 because the letters of "Ada" are hex digits and
    // would be read as part of the escape.
    const int rc =
        run("wait 2.5\n"
            "expect-scene 99\n"
            "expect-text Canvas/clock \"2 s\"\n"
            "expect-pref sandboxSeconds 2\n"
            "expect-log \"Sandbox ready\"\n"
            "expect-active marker\n"
            "expect-inactive Canvas/hiddenPanel\n"
            "set-pref volume float 0.57\n"
            "expect-pref volume 0.57\n"
            "print pref volume\n"
            "print scene\n"
            "print active Canvas/hiddenPanel\n"
            "print text clock\n"
            // A saved value prints escaped, as in the log.
            "set-pref name string \"\x1b]0;owned\x07"
            "Ada\"\n"
            "print pref name\n"
            "quit\n"
            "expect-scene 5\n");
    EXPECT_EQ(rc, 0) << err.str();
    // The escape and bell characters of the saved name come out as visible \x1b and \x07, so
    // printing a value cannot send control codes to the terminal.
    EXPECT_EQ(out.str(),
              "volume=0.57\nscene=99\nCanvas/hiddenPanel=false\nclock=2 s\n"
              "name=\\x1b]0;owned\\x07Ada\n");
}

TEST_F(AutomationDriverTest, FailuresNameTheLineAndTheReason) {
    struct Case {
        std::string script;
        std::string message;
    };
    const std::vector<Case> cases{
        {"frames 1\nexpect-scene 3\n", "script:2: expected scene 3, the loaded scene is 99"},
        {"frames 1\nexpect-pref nothing 1\n", "script:2: pref nothing is not set (expected 1)"},
        {"fly away\n", "script:1: unknown command 'fly'"},
        {"wait\n", "script:1: usage: wait SECONDS"},
        {"wait soon\n", "script:1: "},
        {"frames 1\nexpect-active nobody\n", "script:2: no object nobody"},
        {"frames 1\nexpect-text clock \"9 s\"\n",
         "script:2: clock shows \"0 s\", expected \"9 s\""},
        {"frames 1\nexpect-text clock \"\x1b[2J\"\n",
         "script:2: clock shows \"0 s\", expected \"\\x1b[2J\""},
    };
    for (const auto& c : cases) {
        // The stream is shared by all cases; without clearing it, the check below would look at
        // the first case's message.
        err.str("");
        EXPECT_EQ(run(c.script), 1) << c.script;
        // rfind() with position 0 only matches at the start, so this tests that the output begins
        // with the message.
        EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << err.str();
    }
}

// Numbers out of range or not numbers at all stop the script with the reason; nothing is
// truncated to a number the author did not write.
TEST_F(AutomationDriverTest, NumbersOutOfRangeAreRefusedWithTheReason) {
    struct Case {
        std::string line;
        std::string message;
    };
    // Several values would look valid if cut to 32 bits: 4294967297 would become 1 and 4294967395
    // would become 99, the sandbox's own number. The longest wait follows from the frame count
    // being an int: 2147483647 / 60 gives 35791394 s. 1e39 fits a double but not a float, while
    // 1e400 does not fit a double either.
    const std::vector<Case> cases{
        {"wait nan", "'nan' is not a finite number (usage: wait SECONDS)"},
        {"wait inf", "'inf' is not a finite number"},
        {"wait 1e400", "'1e400' is out of range"},
        {"wait 1e10", "cannot wait 1e10 s: at most 35791394 s at this frame rate"},
        {"wait -1", "cannot wait a negative time"},
        {"wait 2s", "'2s' is not a number"},
        {"frames 4294967297", "'4294967297' is out of range (-2147483648 to 2147483647)"},
        {"frames 99999999999999999999", "'99999999999999999999' is out of range"},
        {"frames 1.5", "'1.5' is not a whole number (usage: frames N)"},
        {"frames -2", "cannot run a negative number of frames"},
        {"frames \"\"", "'' is not a whole number"},
        {"expect-scene 4294967395", "'4294967395' is out of range"},
        {"set-pref coin int 4294967296", "'4294967296' is out of range"},
        {"set-pref coin int 12abc", "'12abc' is not a whole number"},
        {"set-pref volume float 1e39", "'1e39' is out of the range of a float"},
        {"set-pref volume float nan", "'nan' is not a finite number"},
    };
    for (const auto& c : cases) {
        err.str("");
        EXPECT_EQ(run(c.line + "\n"), 1) << c.line;
        EXPECT_NE(err.str().find("script:1: " + c.message), std::string::npos)
            << c.line << ": " << err.str();
    }
    // No refused line had an effect: not one frame ran, and neither pref was created, not even
    // with a default value.
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(engine->prefs().typeOf("coin"), PrefStore::Type::None);
    EXPECT_EQ(engine->prefs().typeOf("volume"), PrefStore::Type::None);
}

TEST_F(AutomationDriverTest, NumbersAtTheEdgesOfTheirRangeAreTakenWhole) {
    // Both ends of the int range are stored and read back unchanged, and zero is allowed for
    // frames and for wait.
    EXPECT_EQ(run("set-pref coin int 2147483647\n"
                  "expect-pref coin 2147483647\n"
                  "set-pref low int -2147483648\n"
                  "expect-pref low -2147483648\n"
                  "frames 0\n"
                  "wait 0\n"
                  "wait 0.5\n"),
              0)
        << err.str();
    // Only the last command runs frames: 0.5 s at 60 frames per second is 30.
    EXPECT_EQ(frames, 30);
}

// A script that would run nothing is an error, not a pass.
TEST_F(AutomationDriverTest, ADirectoryAnEmptyFileOrAnEmptyDeviceIsNoScript) {
    TempDir dir;
    // Opening the stream is what creates the file; nothing is written to it.
    std::ofstream(dir.file("empty.script")).flush();
    struct Case {
        std::string path;
        std::string message;
    };
    const std::vector<Case> cases{
        {dir.path(), "script:0: " + dir.path() + " is a directory, not a script"},
        {dir.file("empty.script"), "script:0: " + dir.file("empty.script") + " is empty"},
        {"/dev/null", "script:0: /dev/null is empty"},
        {dir.file("missing.script"), "script:0: cannot read " + dir.file("missing.script")},
    };
    for (const auto& c : cases) {
        err.str("");
        EXPECT_EQ(runFile(c.path), 1) << c.path;
        EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << err.str();
    }
    std::ofstream(dir.file("one.script")) << "frames 2\n";
    EXPECT_EQ(runFile(dir.file("one.script")), 0) << err.str();
    // The two frames come from this last script alone, so none of the refused files ran any.
    EXPECT_EQ(frames, 2);
}

}  // namespace
}  // namespace bl::test
