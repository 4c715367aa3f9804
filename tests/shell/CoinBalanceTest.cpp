/*
 * Checks that coin sums clamp to the int range instead of wrapping, and that adding and spending
 * store the clamped balance and log an error when it was cut short.
 */
#include "shell/CoinBalance.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "platform/prefs/MemoryPrefStore.h"

namespace bl::test {
namespace {

TEST(CoinBalanceTest, SumsStopAtTheIntRange) {
    struct Case {
        int balance;
        std::int64_t change;
        int expected;
        bool saturated;
    };
    // Landing exactly on a limit is not saturation: INT_MAX - 1 plus 1 fits. The change is 64 bits
    // wide because negating INT_MIN gives 2147483648, one more than an int holds.
    const Case cases[] = {
        {0, 500000, 500000, false},
        {500000, -60000, 440000, false},
        {2147000000, 500000, INT_MAX, true},  // the first-run grant on a huge saved balance
        {INT_MAX, 1, INT_MAX, true},
        {INT_MAX - 1, 1, INT_MAX, false},
        {INT_MIN, -1, INT_MIN, true},
        {INT_MIN, INT_MAX, -1, false},
        {INT_MAX, -static_cast<std::int64_t>(INT_MIN), INT_MAX, true},  // spending INT_MIN
        {INT_MIN, INT_MIN, INT_MIN, true},
        {-5, 5, 0, false},
    };
    for (const Case& c : cases) {
        // Seeded with the opposite of the expected flag, so sum must write it in both outcomes.
        bool saturated = !c.saturated;
        EXPECT_EQ(CoinBalance::sum(c.balance, c.change, saturated), c.expected)
            << c.balance << " + " << c.change;
        EXPECT_EQ(saturated, c.saturated) << c.balance << " + " << c.change;
    }
}

TEST(CoinBalanceTest, AddAndSpendSaveTheBalanceAndReportSaturation) {
    MemoryPrefStore prefs;
    Log log;
    EXPECT_EQ(CoinBalance::add(prefs, log, 500000), 500000);
    EXPECT_EQ(CoinBalance::spend(prefs, log, 60000), 440000);
    EXPECT_EQ(prefs.getInt("coin"), 440000);
    EXPECT_EQ(log.errorCount(), 0u);

    prefs.setInt("coin", 2147000000);
    EXPECT_EQ(CoinBalance::add(prefs, log, 500000), INT_MAX);
    EXPECT_EQ(prefs.getInt("coin"), INT_MAX);
    EXPECT_TRUE(log.containsError(
        "coins: \"coin\" 2147000000 + 500000 is beyond the balance's range; it stops at "
        "2147483647"));

    prefs.setInt("TotalCoins", INT_MIN + 10);
    EXPECT_EQ(CoinBalance::spend(prefs, log, 100, "TotalCoins"), INT_MIN);
    EXPECT_TRUE(log.containsError("\"TotalCoins\" -2147483638 - 100 is beyond"));
    // The "coin" balance is still INT_MAX here, so this payment saturates too and logs the third
    // error.
    EXPECT_EQ(CoinBalance::spend(prefs, log, INT_MIN), INT_MAX) << "a negative price pays";
    EXPECT_EQ(log.errorCount(), 3u);
}

}  // namespace
}  // namespace bl::test
