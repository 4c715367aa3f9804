#pragma once

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SaveKeys.h"

namespace bl {

// Every change of a coin balance goes through here. A balance is a saved 32-bit int: a sum
// beyond that range stops at the range's end, with an error line, rather than wrapping around
// (a stored 2147000000 plus the first-run grant used to turn negative).
class CoinBalance {
  public:
    // Adds `amount` to the balance under `key` and returns the new balance.
    static int add(PrefStore& prefs, Log& log, int amount, const char* key = SaveKeys::kCoin);
    // Takes `price` off the balance under `key` and returns the new balance.
    static int spend(PrefStore& prefs, Log& log, int price, const char* key = SaveKeys::kCoin);
    // balance + change, held to the int range; `saturated` tells whether it had to be.
    static int sum(int balance, std::int64_t change, bool& saturated);

  private:
    static int change(PrefStore& prefs, Log& log, std::int64_t change, const char* key);
};

}  // namespace bl
