/*
 * Checks rewards that become ready again a fixed number of seconds after their last claim, using a
 * hand-moved clock and an in-memory store. Each press goes through claim, whose handler records
 * the claim time and counts the payment; the remaining seconds then follow from that record and
 * the clock. The text form of such a wait is tested at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/StepScope.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/rewards/ManualClock.h"
#include "platform/rewards/RewardTimeText.h"
#include "platform/rewards/TimedRewards.h"

namespace bl::test {
namespace {

constexpr std::int64_t kStart = 1772452800;

class TimedRewardsTest : public ::testing::Test {
  protected:
    std::unique_ptr<TimedRewards> make() {
        auto t = std::make_unique<TimedRewards>(
            prefs, clock, steps,
            std::vector<TimedRewards::Reward>{{{"coins", 50, nullptr}, 1800},
                                              {{"coins", 250, nullptr}, 4 * 3600}});
        // The handler lives inside the object it calls, so it holds a plain pointer; the object's
        // address stays the same when the unique_ptr is moved out.
        t->setClaimHandler([this, raw = t.get()](int i) {
            raw->recordClaim(i);
            ++paid[i];
        });
        return t;
    }
    MemoryPrefStore prefs;
    ManualClock clock{kStart};
    StepScope steps;
    int paid[2] = {0, 0};
};

TEST_F(TimedRewardsTest, EachTimerRunsFromItsClaimThroughJumpsAndRestarts) {
    struct Row {
        const char* what;
        std::int64_t move;
        bool restart;
        int press;  // which reward the player presses
        bool pays;
        std::int64_t left0, left1;  // after the press
    };
    // Waits are claim time plus length minus now, with no upper limit. Reward 0, claimed at second
    // 1800, shows 1800 + 3600 = 5400 once the clock is back at -1800. A finished wait stays at 0.
    const std::vector<Row> rows{
        {"both ready at first", 0, false, 0, true, 1800, 0},
        {"pressed again at once", 0, false, 0, false, 1800, 0},
        {"the other one", 10, false, 1, true, 1790, 4 * 3600},
        {"a restart keeps the timers", 600, true, 0, false, 1190, 4 * 3600 - 600},
        {"the half hour is up", 1190, false, 0, true, 1800, 4 * 3600 - 1790},
        {"clock set back an hour", -3600, false, 0, false, 5400, 4 * 3600 + 1810},
        {"clock set a day ahead", 86400, false, 1, true, 0, 4 * 3600},
        {"and back: the new claim's wait", -86400, true, 1, false, 5400, 4 * 3600 + 86400},
    };
    auto t = make();
    int paidBefore = 0;
    for (const auto& r : rows) {
        clock.advance(r.move);
        if (r.restart) t = make();
        EXPECT_EQ(t->claim(r.press), r.pays) << r.what;
        EXPECT_EQ(paid[0] + paid[1] - paidBefore, r.pays ? 1 : 0) << r.what;
        paidBefore = paid[0] + paid[1];
        EXPECT_EQ(t->secondsLeft(0), r.left0) << r.what;
        EXPECT_EQ(t->secondsLeft(1), r.left1) << r.what;
    }
}

// Here the handler leaves out recordClaim and the clock stands still, so the second refusal must
// come from claim itself.
TEST_F(TimedRewardsTest, AHandlerThatForgetsToRecordStillPaysOnlyOnce) {
    TimedRewards t(prefs, clock, steps, {{{"coins", 50, nullptr}, 60}});
    int paidHere = 0;
    t.setClaimHandler([&](int) { ++paidHere; });
    EXPECT_TRUE(t.claim(0));
    EXPECT_FALSE(t.claim(0));
    EXPECT_EQ(paidHere, 1);
}

TEST_F(TimedRewardsTest, AnUnreadableRecordCountsAsNeverClaimedAndAWrongIndexThrows) {
    // The record of reward 0 is text that is not a whole number. Index 2 is one past the two
    // rewards.
    prefs.setString(std::string(TimedRewards::kPrefix) + ".0", "12x");
    auto t = make();
    EXPECT_TRUE(t->ready(0));
    EXPECT_THROW(t->ready(2), std::out_of_range);
}

// Hours run past 24 without turning into days, and a negative wait shows as zero.
TEST(RewardTimeTextTest, HoursMinutesSeconds) {
    EXPECT_EQ(RewardTimeText::of(0), "00:00:00");
    EXPECT_EQ(RewardTimeText::of(3 * 3600 + 5 * 60 + 9), "03:05:09");
    EXPECT_EQ(RewardTimeText::of(125 * 3600), "125:00:00");
    EXPECT_EQ(RewardTimeText::of(-5), "00:00:00");
}

}  // namespace
}  // namespace bl::test
