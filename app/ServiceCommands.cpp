/*
 * Connects script commands to the ad network, the analytics and the messaging service.
 * registerAll() wraps each command in a lambda that captures its service by reference, and none of
 * them needs the CommandContext. The ad and message commands act on their service, while
 * expect-event only reads how often an event was sent.
 */
#include "app/ServiceCommands.h"

#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/NumberArgument.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/messaging/Messaging.h"

namespace bl {

namespace {

using Args = std::vector<std::string>;

std::string appState(AdNetwork& ads, const Args& a) {
    if (a.size() != 1) return "usage";
    if (a[0] == "background")
        ads.setAppState(AppState::Background);
    else if (a[0] == "foreground")
        ads.setAppState(AppState::Foreground);
    else
        return "usage";
    return "";
}

std::string expectEvent(const Analytics& analytics, const Args& a) {
    if (a.empty() || a.size() > 2) return "usage";
    const std::size_t sent = analytics.count(a[0]);
    // Without COUNT one send or more is enough. With COUNT the number has to be exact, so after
    // three sends a COUNT of 2 fails, and a COUNT of 0 asserts that the event was not sent.
    if (a.size() == 1) return sent > 0 ? "" : "event " + a[0] + " was not sent";
    // The lower limit of 0 makes the cast to an unsigned type lossless; a negative COUNT throws
    // instead of wrapping.
    const auto want = static_cast<std::size_t>(NumberArgument::whole(a[1], 0, 999'999'999));
    if (sent == want) return "";
    return "event " + a[0] + " was sent " + std::to_string(sent) + " times, expected " +
           std::to_string(want);
}

std::string adSettings(AdNetwork& ads, const Args& a) {
    if (a.empty()) return "usage";
    std::string text;
    // Joins the words into one text again: "a=1" and "b=2" become "a=1 b=2 ".
    for (const auto& word : a) text += word + " ";
    // Works on a copy, so when apply() reports an error the network keeps the settings it had.
    AdSettings settings = ads.settings();
    const std::string why = settings.apply(text);
    if (why.empty()) ads.setSettings(settings);
    return why;
}

}  // namespace

void ServiceCommands::registerAll(AutomationDriver& driver, AdNetwork& ads, Analytics& analytics,
                                  Messaging& messaging) {
    driver.addCommand("app-state", "app-state background|foreground",
                      [&ads](const Args& a, CommandContext&) { return appState(ads, a); });
    driver.addCommand(
        "expect-event", "expect-event NAME [COUNT]",
        [&analytics](const Args& a, CommandContext&) { return expectEvent(analytics, a); });
    driver.addCommand("push-message", "push-message SENDER TEXT",
                      [&messaging](const Args& a, CommandContext&) -> std::string {
                          if (a.size() != 2) return "usage";
                          messaging.pushMessage(a[0], a[1]);
                          return "";
                      });
    driver.addCommand("ad-close", "ad-close", [&ads](const Args& a, CommandContext&) {
        // This lambda declares no return type, so both returns have to yield std::string, hence
        // the explicit std::string here and below.
        if (!a.empty()) return std::string("usage");
        return ads.closeFullScreenAd() ? std::string() : "no full-screen ad is showing";
    });
    driver.addCommand("ad-settings", "ad-settings KEY=VALUE...",
                      [&ads](const Args& a, CommandContext&) { return adSettings(ads, a); });
}

}  // namespace bl
