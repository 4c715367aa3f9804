#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"

struct sqlite3;

namespace bl {

// What the monkey holds the game to between two of its steps, read from the saved file itself
// (what a restart would see): no coin balance below zero, a balance that moves only with a
// payout, a reward, the first-run grant or a purchase, and no owned item given back.
class MonkeyLedger {
  public:
    using Ints = std::map<std::string, int>;

    MonkeyLedger() = default;
    MonkeyLedger(const MonkeyLedger&) = delete;
    MonkeyLedger& operator=(const MonkeyLedger&) = delete;
    ~MonkeyLedger();

    // A read-only connection of its own to the preference file; "" or why it cannot be read.
    std::string open(const std::string& path);
    // Reads the file again and checks the change since the last read; `newLines` are the log
    // lines written in between. Returns "" or the broken invariant.
    std::string step(const std::vector<Log::Line>& newLines);
    // "PRAGMA integrity_check" on the file: "" when it answers "ok".
    std::string integrity();

    // The rules themselves, on two readings of the int keys (also what the tests feed).
    static std::string check(const Ints& before, const Ints& after,
                             const std::vector<Log::Line>& newLines);
    static bool isOwnershipKey(const std::string& key);

  private:
    std::string read(Ints& out);
    static std::string checkBalance(const std::string& key, const Ints& before, const Ints& after,
                                    const std::vector<Log::Line>& newLines);

    sqlite3* db_ = nullptr;
    Ints last_;
};

}  // namespace bl
