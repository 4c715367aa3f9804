/*
 * Tests a ledger that compares successive snapshots of the saved integers and names the first rule
 * a change breaks: coins move only for a reason, and owned items stay. The first test feeds pairs
 * of snapshots straight to the static check(). The second lets a preference store write a real
 * SQLite file while a ledger reads it step by step, then damages the file and expects the ledger
 * to notice.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/MonkeyLedger.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/TempDir.h"

namespace bl::test {
namespace {

using Ints = MonkeyLedger::Ints;

// One change between two snapshots, with the texts logged in between. A key left out of a snapshot
// stands for a value that was not saved.
struct LedgerCase {
    const char* name;
    Ints before;
    Ints after;
    std::vector<std::string> lines;
    const char* broken;  // the start of the broken invariant, "" when none is
};

Log::Line info(const std::string& text) {
    return {Log::Level::Normal, text};
}

TEST(MonkeyLedgerTest, CoinMovesOnlyWithItsSourcesAndOwnedItemsStay) {
    // A rise in coins needs a level counter that went up too, a first-run grant, or a log line
    // with the new balance: 100 to 300 passes with "300" but not with "299". A fall needs a newly
    // owned item; bus1 owned before and after does not explain 100 to 0. A negative balance fails
    // even when something was bought. An item is lost both when it drops to 0 and when its key
    // disappears.
    const std::vector<LedgerCase> cases = {
        {"nothing changes", {{"coin", 5}, {"bus0", 1}}, {{"coin", 5}, {"bus0", 1}}, {}, ""},
        {"first-run grant", {}, {{"coin", 500000}, {"firsttime", 1}, {"bus0", 1}}, {}, ""},
        {"level payout",
         {{"coin", 0}, {"mode1level", 1}},
         {{"coin", 200}, {"mode1level", 2}},
         {},
         ""},
        {"reward logs the balance", {{"coin", 100}}, {{"coin", 300}}, {"300"}, ""},
        {"bus purchase", {{"coin", 500000}}, {{"coin", 440000}, {"bus1", 1}}, {}, ""},
        {"shop purchase", {{"TotalCoins", 300}}, {{"TotalCoins", 200}, {"Sticker3", 1}}, {}, ""},
        {"coins from nowhere",
         {{"coin", 100}},
         {{"coin", 300}},
         {"299"},
         "coin changed without a payout"},
        {"coins lost",
         {{"coin", 100}, {"bus1", 1}},
         {{"coin", 0}, {"bus1", 1}},
         {},
         "coin changed without a purchase"},
        {"a replay of a played level pays nothing",
         {{"coin", 100}, {"modelevel", 3}},
         {{"coin", 400}, {"modelevel", 3}},
         {},
         "coin changed without a payout"},
        {"negative balance",
         {{"coin", 10}},
         {{"coin", -90}, {"texture12", 1}},
         {},
         "coin negative"},
        {"bus given back", {{"bus2", 1}}, {{"bus2", 0}}, {}, "owned item lost: \"bus2\""},
        {"paint key gone", {{"texture13", 1}}, {}, {}, "owned item lost: \"texture13\""},
        {"a choice is not an item", {{"hornno", 1}, {"hornplay2", 1}}, {}, {}, ""},
    };
    for (const auto& c : cases) {
        std::vector<Log::Line> lines;
        for (const auto& text : c.lines) lines.push_back(info(text));
        const std::string why = MonkeyLedger::check(c.before, c.after, lines);
        // Any text starts with "", so the prefix alone would let an unexpected complaint through;
        // the second half demands an empty answer exactly when no broken rule is expected.
        EXPECT_TRUE(why.starts_with(c.broken) && (why.empty() == (*c.broken == '\0')))
            << c.name << ": " << why;
    }
}

// The ledger reads what reached the file, and the integrity check names a damaged file.
TEST(MonkeyLedgerTest, ReadsTheSavedFileAndChecksItsIntegrity) {
    TempDir dir;
    Log log;
    const std::string path = dir.file("prefs.sqlite3");
    {
        auto store = SqlitePrefStore::open(path, log);
        ASSERT_TRUE(store);
        store->setInt("coin", 50);
        store->setInt("flag21", 1);
        MonkeyLedger ledger;
        ASSERT_EQ(ledger.open(path), "");
        // The first step finds nothing wrong with the values just saved; the later ones are judged
        // against the step before, so flag21 falling from 1 to 0 is caught.
        EXPECT_EQ(ledger.step({}), "");
        store->setInt("flag21", 0);
        EXPECT_EQ(ledger.step({}), "owned item lost: \"flag21\" went from 1 to 0");
        store->setInt("coin", -1);
        // rfind with position 0 matches only at the start of the message, leaving the rest of its
        // wording open.
        EXPECT_EQ(ledger.step({}).rfind("coin negative", 0), 0u);
        EXPECT_EQ(ledger.integrity(), "");
    }
    {
        // Past the header: pages of the table overwritten with junk.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Opened for both reading and writing, the file keeps its length and first 4096 bytes. The
        // block above has closed the store and the ledger by now, so neither can write over the
        // junk.
        file.seekp(4096);
        const std::string junk(4096, '\x5a');
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    MonkeyLedger damaged;
    const std::string opened = damaged.open(path);
    // The damage may show up on opening or only in the integrity check; either counts, and the
    // check runs only if opening worked.
    const std::string integrity = opened.empty() ? damaged.integrity() : opened;
    EXPECT_FALSE(integrity.empty());
}

}  // namespace
}  // namespace bl::test
