/*
 * Changes a saved coin balance: read it, add a signed change, clamp, write it back. add() and
 * spend() differ only in the sign they hand to change().
 */
#include "shell/CoinBalance.h"

#include <limits>
#include <string>

namespace bl {

int CoinBalance::add(PrefStore& prefs, Log& log, int amount, const char* key) {
    return change(prefs, log, amount, key);
}

int CoinBalance::spend(PrefStore& prefs, Log& log, int price, const char* key) {
    // Widened before negating, because the lowest int has no positive int counterpart.
    // Affordability is not checked here: a price of 150 on a balance of 100 stores -50.
    return change(prefs, log, -static_cast<std::int64_t>(price), key);
}

int CoinBalance::sum(int balance, std::int64_t change, bool& saturated) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // Both operands are within 33 bits, so the 64-bit sum itself cannot overflow.
    const std::int64_t exact = balance + change;
    saturated = exact < kMin || exact > kMax;
    // For example, 2147000000 + 1000000 is beyond 2147483647, so that limit is returned.
    return static_cast<int>(exact < kMin ? kMin : exact > kMax ? kMax : exact);
}

int CoinBalance::change(PrefStore& prefs, Log& log, std::int64_t change, const char* key) {
    const int balance = prefs.getInt(key);
    bool saturated = false;
    const int result = sum(balance, change, saturated);
    if (saturated) {
        log.error(std::string("coins: \"") + key + "\" " + std::to_string(balance) +
                  (change < 0 ? " - " : " + ") + std::to_string(change < 0 ? -change : change) +
                  " is beyond the balance's range; it stops at " + std::to_string(result));
    }
    prefs.setInt(key, result);
    return result;
}

}  // namespace bl
