#include <gtest/gtest.h>

#include "platform/os/OsServices.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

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
        UrlOpener recorder(false);
        EXPECT_EQ(recorder.open(url), allowed) << url;
        EXPECT_EQ(recorder.opened().size(), allowed ? 1u : 0u);
    }
}

class OsServicesTest : public EngineFixture {};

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
    const BridgeValue activity = b.getStatic(HostBridge::kHostActivityClass, "currentActivity");
    const BridgeValue chooser =
        b.callStatic(HostBridge::kIntentClass, "createChooser", {intent, std::string("Share")});
    b.call(std::get<BridgeObject>(activity), "startActivity", {chooser});

    EXPECT_EQ(os.clipboard().text(), "https://example.org/busline");
    EXPECT_EQ(notice, OsServices::kShareNotice);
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

TEST_F(OsServicesTest, UnknownClassesMethodsAndRefusedLinksAreErrors) {
    OsServices os(*engine, false);
    EXPECT_THROW(os.bridge().newObject("java.lang.Runtime"), std::invalid_argument);
    const BridgeObject intent = os.bridge().newObject(HostBridge::kIntentClass);
    EXPECT_THROW(os.bridge().call(intent, "exec", {std::string("rm")}), std::invalid_argument);
    EXPECT_FALSE(os.openUrl("file:///home"));
    EXPECT_TRUE(loggedError("Refused to open \"file:///home\""));
    EXPECT_TRUE(os.openUrl("https://example.org"));
    EXPECT_EQ(os.urls().opened(), std::vector<std::string>{"https://example.org"});
}

}  // namespace
}  // namespace bl::test
