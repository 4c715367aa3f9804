#include <gtest/gtest.h>

#include <sstream>

#include "app/AutomationDriver.h"
#include "scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

TEST(AutomationTokenizer, QuotesCommentsAndErrors) {
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
        bool error;
    };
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
    void SetUp() override {
        GameScenes::registerAll(*engine);
        engine->loadSceneAsync(GameScenes::kSandbox);
    }
    int run(const std::string& script) {
        AutomationDriver driver(CommandContext{*engine, out, [this](int n) { step(n); }, kFrame});
        return driver.runText(script, err);
    }
    std::ostringstream out, err;
};

TEST_F(AutomationDriverTest, ExpectationsPassOnTheSandbox) {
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
            "quit\n"
            "expect-scene 5\n");
    EXPECT_EQ(rc, 0) << err.str();
    EXPECT_EQ(out.str(), "volume=0.57\nscene=99\nCanvas/hiddenPanel=false\nclock=2 s\n");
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
    };
    for (const auto& c : cases) {
        err.str("");
        EXPECT_EQ(run(c.script), 1) << c.script;
        EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << err.str();
    }
}

}  // namespace
}  // namespace bl::test
