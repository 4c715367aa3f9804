/*
 * Reads the integer rows of the preference database over a read-only SQLite connection and
 * compares successive readings for changes the game's rules forbid. open() has to succeed before
 * step() or integrity(), because both use the connection it stores, and its reading becomes the
 * first baseline. step() takes a fresh reading, hands the old and the new one to the static
 * check(), and then makes the new one the baseline. Results travel as strings, where an empty one
 * means nothing was wrong.
 */
#include "app/MonkeyLedger.h"

#include <sqlite3.h>
#include <regex>

namespace bl {

namespace {

constexpr int kIntType = 1;  // the type column of an int row
constexpr const char* kBalances[] = {"coin", "TotalCoins"};
constexpr const char* kLevelCounters[] = {"modelevel", "mode1level", "mode2level", "mode3level"};

// A missing key counts as 0, so a row that first appears compares as a change from 0 and a deleted
// row as a change to 0.
int valueOf(const MonkeyLedger::Ints& keys, const std::string& key) {
    const auto it = keys.find(key);
    return it == keys.end() ? 0 : it->second;
}

// A level finished for the first time pays out as its counter moves on; the first run's grant
// comes with "firsttime"; a reward's handler logs the new balance as a line of its own.
bool paid(const MonkeyLedger::Ints& before, const MonkeyLedger::Ints& after, int balance,
          const std::vector<Log::Line>& newLines) {
    for (const char* counter : kLevelCounters)
        if (valueOf(after, counter) > valueOf(before, counter)) return true;
    if (valueOf(before, "firsttime") != 1 && valueOf(after, "firsttime") == 1) return true;
    // The whole line has to be the number: a new balance of 250 is matched by "250" but not by
    // "coin 250".
    for (const Log::Line& line : newLines)
        if (line.text == std::to_string(balance)) return true;
    return false;
}

// A purchase shows as an ownership key that reaches 1 between the two readings, whether it was
// absent or held another value before.
bool bought(const MonkeyLedger::Ints& before, const MonkeyLedger::Ints& after) {
    for (const auto& [key, value] : after)
        if (value == 1 && valueOf(before, key) != 1 && MonkeyLedger::isOwnershipKey(key))
            return true;
    return false;
}

}  // namespace

MonkeyLedger::~MonkeyLedger() {
    // SQLite can hand back a handle even when opening fails, so this also releases the connection
    // of a failed open().
    if (db_) sqlite3_close(db_);
}

std::string MonkeyLedger::open(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return "cannot read " + path + ": " + sqlite3_errmsg(db_);
    return read(last_);
}

std::string MonkeyLedger::read(Ints& out) {
    out.clear();
    sqlite3_stmt* rows = nullptr;
    int rc =
        sqlite3_prepare_v2(db_, "SELECT key, i FROM prefs WHERE type = ?1", -1, &rows, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(rows, 1, kIntType);
    // rc goes back to SQLITE_OK after each row to keep the loop going. A failed prepare or bind
    // skips the loop, and its code reaches the test below.
    while (rc == SQLITE_OK && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
        out[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
            sqlite3_column_int(rows, 1);
        rc = SQLITE_OK;
    }
    // Finalizing a null statement is harmless, so a failed prepare needs no branch. rc still holds
    // the result of the last real call.
    sqlite3_finalize(rows);
    if (rc != SQLITE_DONE)
        return std::string("cannot read the preference file: ") + sqlite3_errstr(rc);
    return "";
}

std::string MonkeyLedger::step(const std::vector<Log::Line>& newLines) {
    Ints now;
    // A failed read returns before last_ is touched, so the next step still compares with the last
    // good reading.
    if (std::string why = read(now); !why.empty()) return why;
    const std::string why = check(last_, now, newLines);
    // The baseline moves on even when a rule was broken, so the next step judges only what changed
    // after this one.
    last_ = std::move(now);
    return why;
}

std::string MonkeyLedger::integrity() {
    sqlite3_stmt* query = nullptr;
    std::string answer;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &query, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(query)) == SQLITE_ROW) {
        // A database with several problems answers with several rows, which are joined by "; ". A
        // sound one gives the single row "ok".
        answer += (answer.empty() ? "" : "; ") +
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(query);
    if (rc != SQLITE_DONE) return std::string("integrity_check failed: ") + sqlite3_errstr(rc);
    return answer == "ok" ? "" : "the preference file fails integrity_check: " + answer;
}

std::string MonkeyLedger::check(const Ints& before, const Ints& after,
                                const std::vector<Log::Line>& newLines) {
    for (const char* balance : kBalances)
        if (std::string why = checkBalance(balance, before, after, newLines); !why.empty())
            return why;
    // Walks the older reading because a lost item may have no row in the newer one: "bus2" at 1
    // before and absent after is reported as going from 1 to 0.
    for (const auto& [key, value] : before)
        if (value == 1 && valueOf(after, key) != 1 && isOwnershipKey(key))
            return "owned item lost: \"" + key + "\" went from 1 to " +
                   std::to_string(valueOf(after, key));
    return "";
}

std::string MonkeyLedger::checkBalance(const std::string& key, const Ints& before,
                                       const Ints& after, const std::vector<Log::Line>& newLines) {
    const int was = valueOf(before, key), is = valueOf(after, key);
    const std::string change =
        "\"" + key + "\" went from " + std::to_string(was) + " to " + std::to_string(is);
    // Tested first, so a drop from 10 to -5 counts as negative even when an item was bought.
    if (is < 0) return "coin negative: " + change;
    // For example, "coin" going from 100 to 250 passes if "mode1level" went from 3 to 4, or if a
    // new log line reads "250".
    if (is > was && !paid(before, after, is, newLines))
        return "coin changed without a payout or reward: " + change;
    if (is < was && !bought(before, after)) return "coin changed without a purchase: " + change;
    return "";
}

// "bus2", "texture13", "Sticker4": a kind of item and its numbers, 1 once bought or granted.
bool MonkeyLedger::isOwnershipKey(const std::string& key) {
    // Static, so the pattern is compiled once. regex_match needs the whole key to fit: "bus2"
    // does, while "bus" and "mybus2" do not.
    static const std::regex kOwned(
        "(bus|texture|flag|horn|steering|wheel|Curtain|Flag|Horn|Paint|Steering|Sticker|Tire)"
        "[0-9]+");
    return std::regex_match(key, kOwned);
}

}  // namespace bl
