/*
 * Plays a seven-slot daily calendar through simulated days and checks which slot a claim takes,
 * how often the payment handler runs and how the slots look afterwards. Time comes from a
 * hand-moved clock and the claim record sits in a preference store, so a new calendar over the
 * same store acts as a restarted game. The longer scenarios are tables whose rows build on each
 * other and must stay in order. The last test uses an SQLite file to look at a claim from a second
 * connection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/StepScope.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/rewards/DailyCalendar.h"
#include "platform/rewards/ManualClock.h"
#include "tests/prefs/TempDir.h"

namespace bl::test {
namespace {

constexpr std::int64_t kDay = RewardClock::kDay;
constexpr std::int64_t kMonday = 1772452800;  // 2026-03-02 12:00 UTC

// Amounts differ by day, from 100 at index 0 to 700 at index 6, so a paid sum shows which day it
// came from.
std::vector<RewardEntry> week() {
    std::vector<RewardEntry> days;
    for (int i = 1; i <= 7; ++i) days.push_back({"coins", 100 * i, nullptr});
    return days;
}

// A player's visits: each row moves the clock, optionally restarts the game (a fresh calendar
// over the same saves), and tries a claim.
struct Visit {
    const char* what;
    std::int64_t move;  // seconds, from the previous visit
    bool restart;
    int claims;               // the slot the claim takes, -1 for none
    std::vector<char> slots;  // after the claim: c claimed, t today, l later
};

std::vector<char> letters(const std::vector<DailyCalendar::Slot>& slots) {
    std::vector<char> out;
    for (auto s : slots)
        out.push_back(s == DailyCalendar::Slot::Claimed ? 'c'
                      : s == DailyCalendar::Slot::Today ? 't'
                                                        : 'l');
    return out;
}

class CalendarTest : public ::testing::Test {
  protected:
    // A row with claims at -1 must pay nothing, any other row exactly once. The immediate second
    // claim must fail in both cases; a stray payment from it would show in the final total.
    void walk(const std::vector<Visit>& visits) {
        int paid = 0;
        auto calendar = make();
        for (const auto& v : visits) {
            clock.advance(v.move);
            if (v.restart) calendar = make();
            const int before = paidTimes;
            const auto slot = calendar->claim();
            EXPECT_EQ(slot.value_or(-1), v.claims) << v.what;
            EXPECT_EQ(paidTimes - before, v.claims >= 0 ? 1 : 0) << v.what;
            EXPECT_FALSE(calendar->claim()) << v.what << ": a second claim the same moment";
            EXPECT_EQ(letters(calendar->slots()), v.slots) << v.what;
            paid += v.claims >= 0;
        }
        EXPECT_EQ(paidTimes, paid);
    }
    // The handler counts in the fixture, not in the calendar, so the count runs on when a restart
    // replaces the calendar.
    std::unique_ptr<DailyCalendar> make() {
        auto c = std::make_unique<DailyCalendar>(prefs, clock, steps, week());
        c->setClaimHandler([this](int) { ++paidTimes; });
        return c;
    }

    MemoryPrefStore prefs;
    ManualClock clock{kMonday};
    StepScope steps;
    int paidTimes = 0;
};

// Counting days from 0, the moves start at noon and reach 00:01 on day 1, where a claim opens 12
// hours and a minute after the first. From day 2 the clock drops to day 0, and claims stay closed
// until day 3, one past the last claimed day. The final move skips day 4, so day 5 pays slot 0.
TEST_F(CalendarTest, OneClaimPerDayAcrossDayChangesJumpsAndRestarts) {
    walk({
        {"first visit", 0, false, 0, {'c', 'l', 'l', 'l', 'l', 'l', 'l'}},
        {"later the same day", 6 * 3600, false, -1, {'c', 'l', 'l', 'l', 'l', 'l', 'l'}},
        {"a minute after midnight", 6 * 3600 + 60, false, 1, {'c', 'c', 'l', 'l', 'l', 'l', 'l'}},
        {"restarted the same day", 3600, true, -1, {'c', 'c', 'l', 'l', 'l', 'l', 'l'}},
        {"next day after a restart", kDay, true, 2, {'c', 'c', 'c', 'l', 'l', 'l', 'l'}},
        {"clock set back two days", -2 * kDay, false, -1, {'c', 'c', 'c', 'l', 'l', 'l', 'l'}},
        {"a day on, still behind", kDay, false, -1, {'c', 'c', 'c', 'l', 'l', 'l', 'l'}},
        {"back on the day claimed", kDay, true, -1, {'c', 'c', 'c', 'l', 'l', 'l', 'l'}},
        {"the real next day", kDay, false, 3, {'c', 'c', 'c', 'c', 'l', 'l', 'l'}},
        {"a missed day starts again", 2 * kDay, false, 0, {'c', 'l', 'l', 'l', 'l', 'l', 'l'}},
    });
}

// After day d, slots 0 to d are claimed. A year ahead breaks the streak and pays slot 0; back
// again, the record lies 365 days in the future and blocks the claim.
TEST_F(CalendarTest, AFullWeekStartsANewOneAndAJumpAheadStillPaysOnce) {
    std::vector<Visit> visits;
    for (int d = 0; d < 7; ++d) {
        std::vector<char> s(7, 'l');
        for (int i = 0; i <= d; ++i) s[i] = 'c';
        visits.push_back({"day of the week", d == 0 ? 0 : kDay, d == 3, d, s});
    }
    visits.push_back({"eighth day", kDay, false, 0, {'c', 'l', 'l', 'l', 'l', 'l', 'l'}});
    visits.push_back({"a year ahead", 365 * kDay, false, 0, {'c', 'l', 'l', 'l', 'l', 'l', 'l'}});
    visits.push_back(
        {"and back to now", -365 * kDay, false, -1, {'c', 'l', 'l', 'l', 'l', 'l', 'l'}});
    walk(visits);
}

TEST_F(CalendarTest, OpenSlotsShowTodayAndNothingIsClaimableWhileTheClockIsBehind) {
    auto c = make();
    EXPECT_EQ(letters(c->slots()), (std::vector<char>{'t', 'l', 'l', 'l', 'l', 'l', 'l'}));
    c->claim();
    clock.advance(kDay);
    EXPECT_EQ(letters(c->slots()), (std::vector<char>{'c', 't', 'l', 'l', 'l', 'l', 'l'}));
    // Two days before the recorded claim the streak is kept: slot 1 stays next although it can't
    // be taken yet.
    clock.advance(-3 * kDay);
    EXPECT_FALSE(c->canClaim());
    EXPECT_EQ(c->nextSlot(), 1);
}

TEST_F(CalendarTest, DaysChangeAtLocalMidnight) {
    // Two hours east of UTC: 22:30 UTC is already tomorrow.
    ManualClock east(kMonday - 12 * 3600 + 22 * 3600 + 1800 - kDay, 2 * 3600);
    DailyCalendar c(prefs, east, steps, week());
    ASSERT_TRUE(c.claim());
    east.advance(3600);  // 23:30 UTC, 01:30 local
    EXPECT_FALSE(c.canClaim());
    // 01:30 local leaves 22.5 hours, 81000 seconds. Counted in UTC days, only 1800 would remain.
    EXPECT_EQ(east.secondsToNextDay(), 22 * 3600 + 1800);
}

// The claim record and what the handler saves land in one transaction of the store: a game
// killed right after (its store never closed) has both or neither.
TEST(CalendarStoreTest, TheClaimAndThePaymentAreOneStepAndSurviveARestart) {
    TempDir dir;
    const std::string path = dir.path() + "/prefs.sqlite3";
    ManualClock clock(kMonday);
    StepScope steps;
    Log log;
    {
        auto store = SqlitePrefStore::open(path, log);
        ASSERT_TRUE(store);
        store->followSteps(steps);
        DailyCalendar c(*store, clock, steps, week());
        int seen = -1;
        c.setClaimHandler([&](int day) {
            store->setInt("coin", store->getInt("coin") + week()[day].amount);
            // Inside the step another connection sees nothing yet.
            Log other;
            seen = SqlitePrefStore::open(path, other)->getInt("coin", -1);
        });
        ASSERT_TRUE(c.claim());
        // The other connection finds no "coin" yet and gets its default of -1, though the handler
        // has already written 100.
        EXPECT_EQ(seen, -1);
    }
    auto store = SqlitePrefStore::open(path, log);
    DailyCalendar again(*store, clock, steps, week());
    EXPECT_EQ(store->getInt("coin"), 100);
    EXPECT_FALSE(again.claim());
    clock.advance(kDay);
    EXPECT_EQ(again.claim().value_or(-1), 1);
}

}  // namespace
}  // namespace bl::test
