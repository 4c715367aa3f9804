/*
 * Checks what claiming a daily or timed reward does to the popup text, the saved coins, the coin
 * labels and the log. Two tests press the buttons of the real menu; the third builds a bare daily
 * panel and wires the claim handlers by hand, to reach a day that pays nothing. Time comes from a
 * manual clock, so days and waits pass only when a test advances it, and a frame is stepped
 * afterwards for the panels to catch up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MainmenuScript.h"
#include "menu/RewardHandlers.h"
#include "platform/rewards/DailyRewardPanel.h"
#include "platform/ui/Image.h"
#include "tests/menu/MenuPanelFixture.h"

namespace bl::test {
namespace {

// The menu's reward panels with the game's claim handlers, on the real menu scene and the
// fixture's manual reward clock.
class RewardPanelsTest : public MenuPanelFixture {
  protected:
    void SetUp() override {
        MenuPanelFixture::SetUp();
        loadMenu();
    }
    std::vector<std::string> coinLabels() {
        std::vector<std::string> out;
        for (const auto& t : MainmenuScript::mainmenu->coins) out.push_back(t->text());
        return out;
    }
    static constexpr const char* kDailyText = "Canvas/Daily_Reward/rewardpopup/popupbox/rewardtext";
    static constexpr const char* kTimedText = "Canvas/TimedRewards/rewardpopup/popupbox/rewardtext";
};

TEST_F(RewardPanelsTest, TheFirstRunShowsTheCalendarAndEachDayPaysOnceIntoEveryCoinLabel) {
    ASSERT_TRUE(MainmenuScript::mainmenu->Daily_Reward->activeInHierarchy());
    struct Day {
        int index;
        std::string message;
        int coin;
        std::string logged;
    };
    // The coin column is a running balance on top of the 500000 the menu starts with: 500000 + 100
    // = 500100, then + 200 = 500300, up to 505100 after all seven days.
    const std::vector<Day> week{
        {0, "You got 100 coins!", 500100, "500100"}, {1, "You got 200 coins!", 500300, "500300"},
        {2, "You got 300 coins!", 500600, "500600"}, {3, "You got 500 coins!", 501100, "501100"},
        {4, "You got 800 coins!", 501900, "501900"}, {5, "You got 1200 coins!", 503100, "503100"},
        {6, "You got 2000 coins!", 505100, "505100"}};
    for (const auto& d : week) {
        // False means either no such button or one that cannot be clicked. On the last day this
        // asks for slot 7, one past the table.
        EXPECT_FALSE(press("claimDay", std::to_string(d.index + 1))) << "tomorrow's slot";
        ASSERT_TRUE(press("claimDay", std::to_string(d.index))) << d.index;
        EXPECT_EQ(text(kDailyText), d.message);
        EXPECT_EQ(prefs.getInt("coin"), d.coin);
        EXPECT_TRUE(logged(d.logged)) << d.logged;
        for (const auto& label : coinLabels()) EXPECT_EQ(label, std::to_string(d.coin));
        ASSERT_TRUE(press("closePopup"));
        EXPECT_FALSE(press("claimDay", std::to_string(d.index))) << "twice on one day";
        rewardClock().advance(RewardClock::kDay);
        step();
    }
    // Object names count from 1 and claim arguments from 0, so day1 is the slot claimed with "0".
    EXPECT_EQ(text("Canvas/Daily_Reward/rewardbox/day1/claim/Text"), "Claim!") << "a new week";
}

// A day worth nothing, on a panel of its own: the handler's other message form, no payment, and
// the daily panel's "else" line with the balance.
TEST_F(MenuPanelFixture, ADayWorthNothingShowsItsUnitPaysNothingAndLogsElse) {
    Ref<DailyRewardPanel> panel;
    Ref<Text> message;
    loadScene([&](Scene& s) {
        GameObject& root = s.createRoot("Daily_Reward");
        panel = Ref<DailyRewardPanel>(root.addComponent<DailyRewardPanel>());
        // The amount of 0 selects the message without a number, built from the unit text alone.
        panel->days = {{"a postcard", 0, nullptr}};
        GameObject& popup = root.createChild("rewardpopup");
        RewardHandlers& h = root.addComponent<RewardHandlers>();
        h.daily = panel;
        h.dailyPopup = Ref<GameObject>(popup);
        h.dailyText = Ref<Text>(popup.createChild("rewardtext").addComponent<Text>());
        h.dailyImage = Ref<Image>(popup.createChild("rewardimage").addComponent<Image>());
        message = h.dailyText;
    });
    prefs.setInt("coin", 700);
    step();
    // Called directly, since this small scene has no claim button to press.
    panel->claimDay(0);
    step();
    EXPECT_EQ(message->text(), "You got a postcard!");
    EXPECT_EQ(prefs.getInt("coin"), 700);
    EXPECT_TRUE(logged("else700"));
}

TEST_F(RewardPanelsTest, TimedRewardsPayWhenTheirTimerIsOutAndANothingRewardPaysNothing) {
    // The first start opens the daily calendar, so it is closed before going to the timed rewards.
    ASSERT_TRUE(press("closedailyreward"));
    ASSERT_TRUE(press("opentimedrewards"));
    ASSERT_TRUE(press("claimTimed", "2"));
    EXPECT_EQ(text(kTimedText), "You got a thank-you card from the passengers!");
    EXPECT_EQ(prefs.getInt("coin"), 500000);
    EXPECT_FALSE(logged("else")) << "the timed panel logs nothing for it";
    ASSERT_TRUE(press("closePopup"));
    ASSERT_TRUE(press("claimTimed", "0"));
    EXPECT_EQ(text(kTimedText), "You got 50 coins!");
    EXPECT_EQ(prefs.getInt("coin"), 500050);
    press("closePopup");
    EXPECT_FALSE(press("claimTimed", "0"));
    EXPECT_EQ(text("Canvas/TimedRewards/timedbox/timed1/state"), "00:30:00");
    // The wait is measured to a fixed due time: 30 minutes were left, and moving the clock back
    // 7200 seconds adds two hours, giving 02:30:00.
    rewardClock().advance(-7200);  // the clock set back: a longer wait, no payment
    step();
    EXPECT_FALSE(press("claimTimed", "0"));
    EXPECT_EQ(text("Canvas/TimedRewards/timedbox/timed1/state"), "02:30:00");
    // 7200 seconds undo the step back and 1800 more use up the half hour, so the reward falls due
    // again and pays another 50.
    rewardClock().advance(7200 + 1800);
    step();
    EXPECT_TRUE(press("claimTimed", "0"));
    EXPECT_EQ(prefs.getInt("coin"), 500100);
}

}  // namespace
}  // namespace bl::test
