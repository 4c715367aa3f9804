/*
 * Tests how Messaging keeps its token and delivers messages, on a manual clock that moves only
 * when a test calls advance. Handlers run on another thread, and the tests read what they recorded
 * straight after advance, so advance must not return before the due work is done.
 */
#include "platform/messaging/Messaging.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

const MessagingSettings kManual{ServiceWorker::Clock::Manual, 2ms};

TEST(Messaging, TokenIsMadeOnceKeptInItsOwnKeyAndReachesLateHandlers) {
    MemoryPrefStore prefs;
    Log log;
    std::string first;
    {
        // The inner block destroys this object before the next is made on the same store, as in a
        // restart.
        Messaging messaging(prefs, log, kManual);
        EXPECT_TRUE(messaging.firstStart());
        first = prefs.getString(Messaging::kTokenKey);
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{128}"))) << first.size();
    }
    Messaging messaging(prefs, log, kManual);
    EXPECT_FALSE(messaging.firstStart());
    // The token is the only entry, so the first start leaves no flag of its own.
    EXPECT_EQ(prefs.size(), 1u);

    messaging.advance(50ms);  // subscribing long after the start still hears the token
    std::string heard;
    std::thread::id on;
    messaging.addTokenReceivedHandler([&](std::string token) {
        heard = token;
        on = std::this_thread::get_id();
    });
    EXPECT_EQ(heard, "");
    messaging.advance(2ms);
    EXPECT_EQ(heard, first);
    EXPECT_NE(on, std::this_thread::get_id());
    // The token must not appear in any log line.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(first), std::string::npos);
}

TEST(Messaging, MessagesWaitForTheFirstHandlerThenReachEveryHandlerInOrder) {
    MemoryPrefStore prefs;
    Log log;
    Messaging messaging(prefs, log, kManual);
    Lines heard;
    messaging.pushMessage("depot", "early one");
    messaging.pushMessage("depot", "early two");
    messaging.advance(5ms);
    const auto a = messaging.addMessageReceivedHandler(
        [&](RemoteMessage m) { heard.push_back("a " + m.from + ": " + m.text); });
    // Delivers the two waiting messages while a is the only handler, so b, added next, hears
    // neither.
    messaging.advance(0ms);
    messaging.addMessageReceivedHandler(
        [&](RemoteMessage m) { heard.push_back("b " + m.from + ": " + m.text); });
    messaging.pushMessage("office", "later");
    messaging.advance(2ms);
    messaging.removeMessageReceivedHandler(a);
    messaging.pushMessage("office", "last");
    messaging.advance(2ms);
    EXPECT_EQ(heard, (Lines{"a depot: early one", "a depot: early two", "a office: later",
                            "b office: later", "b office: last"}));
}

}  // namespace
}  // namespace bl::test
