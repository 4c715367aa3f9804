/*
 * Checks SqlitePrefStore against a real database file. A test writes through one store, closes it
 * and opens another on the same path, so what it reads back comes from the file and not from the
 * first store's memory. RawDb is a second connection that inspects the file, plants rows or holds
 * locks, and WriteFailure makes writes fail between begin and end. The fixture's path and log are
 * shared by all stores of a test, so a test that looks for the messages of a later open clears the
 * log first.
 */
#include "platform/prefs/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/PrefKey.h"
#include "tests/prefs/RawDb.h"
#include "tests/prefs/TempDir.h"
#include "tests/prefs/WriteFailure.h"

namespace bl {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

void write(PrefStore& store, const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

// Same type and the same bits.
::testing::AssertionResult holds(const PrefStore& store, const std::string& key,
                                 const Value& value) {
    // The type is checked along with the value, because getInt gives 0 for an absent key as well
    // and a lost "int.zero" would go unnoticed.
    if (const int* i = std::get_if<int>(&value)) {
        if (store.typeOf(key) == PrefStore::Type::Int && store.getInt(key) == *i)
            return ::testing::AssertionSuccess();
    } else if (const float* f = std::get_if<float>(&value)) {
        if (store.typeOf(key) == PrefStore::Type::Float && bits(store.getFloat(key)) == bits(*f))
            return ::testing::AssertionSuccess();
    } else if (store.typeOf(key) == PrefStore::Type::String &&
               store.getString(key) == std::get<std::string>(value)) {
        return ::testing::AssertionSuccess();
    }
    // Names the key by its size, since some keys are 64 KiB long or hold bytes that do not print.
    return ::testing::AssertionFailure() << "key of " << key.size() << " bytes lost its value";
}

// Starts with the NUL byte, so a store that cut strings at a NUL would give back an empty one.
std::string allBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

// The same size always gives the same bytes. The i / 7 term keeps the pattern from repeating every
// 256 bytes, so misplaced parts show up: i = 6 gives 786 & 0xff = 18, and i = 7 gives 918 & 0xff =
// 150.
std::string huge(std::size_t size) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return s;
}

class SqlitePrefStoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<SqlitePrefStore> open() { return SqlitePrefStore::open(path_, log_); }

    // Stands before path_, which is built from it.
    test::TempDir dir_;
    std::string path_ = dir_.file("prefs.db");
    Log log_;
};

TEST_F(SqlitePrefStoreTest, ReopenKeepsEveryValueBitForBit) {
    using F = std::numeric_limits<float>;
    // The keys "k\0a" and "k\0b" differ only after the NUL. If keys were cut there, the two would
    // fall together and the size check would find 22 entries instead of 23.
    const std::vector<std::pair<std::string, Value>> entries = {
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"int.zero", 0},
        {"float.nan", F::quiet_NaN()},
        {"float.nan.payload", std::bit_cast<float>(0xffc0beefu)},
        {"float.inf", F::infinity()},
        {"float.-inf", -F::infinity()},
        {"float.-0", -0.0f},
        {"float.+0", 0.0f},
        {"float.denormal", F::denorm_min()},
        {"float.max", F::max()},
        {"float.tenth", 0.1f},
        {"string.empty", std::string()},
        {"string.nul", std::string("a\0b\0", 4)},
        {"string.bad-utf8", std::string("\xff\xfe\xc3\x28\xed\xa0\x80")},
        {"string.bytes", allBytes()},
        {"string.huge", huge(3 * 1024 * 1024)},
        {"", std::string("empty key")},
        {std::string("k\0a", 3), 1},
        {std::string("k\0b", 3), 2},
        {"\xc3\x28\xff", 3},
        {huge(64 * 1024), 4},
        {"replaced", 5},
    };
    {
        // The inner block closes this store, so the next one has to load everything from the file.
        auto store = open();
        ASSERT_TRUE(store);
        // The loop below writes the int 5 over this string. The key must then count once and hold
        // only the int.
        store->setString("replaced", "first a string");
        for (const auto& [key, value] : entries) write(*store, key, value);
        EXPECT_TRUE(store->lastWriteOk());
    }
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->size(), entries.size());
    for (const auto& [key, value] : entries) EXPECT_TRUE(holds(*store, key, value));
    // Rewriting what was read back changes nothing: the file gave back the exact bits.
    for (const auto& [key, value] : entries) write(*store, key, value);
    // A new store counts from zero, so this covers just the second round of writes.
    EXPECT_EQ(store->fileChanges(), 0);
    EXPECT_EQ(log_.errorCount(), 0u);
}

TEST_F(SqlitePrefStoreTest, FileIsInWalModeWithTheSharedTableLayout) {
    auto store = open();
    ASSERT_TRUE(store);
    store->setInt("a", 1);
    test::RawDb raw(path_);
    EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
    // Compares the text of the table's definition, so even a change of spacing between the columns
    // fails here. A file written with the old definition would still have the old table.
    EXPECT_EQ(raw.text("SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, i INTEGER, "
              "f REAL, s TEXT) WITHOUT ROWID");
    // The type code and the value of the int, joined by a colon.
    EXPECT_EQ(raw.text("SELECT type || ':' || i FROM prefs WHERE key = 'a'"), "1:1");
}

// Rows this code did not write (edited by hand, or by another program) are skipped and named.
TEST_F(SqlitePrefStoreTest, UnreadableRowsAreSkippedAndNamed) {
    // The temporary store is closed at the end of this statement, before the other connection
    // opens the file.
    open()->setInt("coin", 10);
    {
        test::RawDb raw(path_);
        // Three ways to be unreadable: a type code of 7, an int of 5000000000 where INT_MAX is
        // 2147483647, and a string entry whose text is NULL.
        ASSERT_EQ(
            raw.exec("INSERT INTO prefs VALUES('weird', 7, 1, NULL, NULL), "
                     "('huge', 1, 5000000000, NULL, NULL), ('nostring', 3, NULL, NULL, NULL)"),
            SQLITE_OK);
    }
    auto store = open();
    ASSERT_TRUE(store);
    // The names come in key order, not in the order of insertion: "weird" went in first and is
    // listed last.
    EXPECT_TRUE(log_.containsError("prefs: ignored 3 unreadable entries in " + path_ +
                                   ": \"huge\", \"nostring\", \"weird\""));
    EXPECT_EQ(store->getInt("coin"), 10);
    EXPECT_FALSE(store->hasKey("weird"));
    EXPECT_EQ(store->getInt("huge", -1), -1);
    store->setInt("weird", 1);  // the next write replaces the row
    store.reset();
    // Without this the message of the first open would still be in the log when the next one is
    // checked.
    log_.clear();
    EXPECT_EQ(open()->getInt("weird"), 1);
    EXPECT_TRUE(log_.containsError("ignored 2 unreadable entries"));
}

TEST_F(SqlitePrefStoreTest, CheckpointEmptiesTheWal) {
    auto store = open();
    ASSERT_TRUE(store);
    // Each value differs from the one before, so no write is skipped as unchanged and all 50 go
    // through the WAL.
    for (int i = 0; i < 50; ++i) store->setInt("k", i);
    EXPECT_GT(fs::file_size(path_ + "-wal"), 0u);
    store->checkpoint();
    // The WAL is cut to zero bytes but still exists while the store is open; file_size would throw
    // if it were gone.
    EXPECT_EQ(fs::file_size(path_ + "-wal"), 0u);
    store.reset();
    EXPECT_EQ(open()->getInt("k"), 49);
}

TEST_F(SqlitePrefStoreTest, WalStaysBoundedWithoutCalmMoments) {
    auto store = open();
    ASSERT_TRUE(store);
    std::uintmax_t largest = 0;
    std::string value(2000, 'v');
    for (int i = 0; i < 3000; ++i) {
        // Changes a byte before each write, so that no write is skipped as unchanged. The 3000
        // writes carry about 6 MB of values, spread over three keys.
        value[i % value.size()] = static_cast<char>('a' + i % 26);
        store->setString(PrefKey::compose("k", i % 3), value);
        // Measured after every write, since a size taken only at the end could miss a peak before
        // a checkpoint.
        largest = std::max(largest, fs::file_size(path_ + "-wal"));
    }
    EXPECT_LE(largest, SqlitePrefStore::kWalCheckpointBytes + 64 * 1024);
    EXPECT_EQ(log_.errorCount(), 0u);
}

// A write that does not reach the file is reported and leaves the store as the file is.
TEST_F(SqlitePrefStoreTest, FailedWriteIsReportedAndTheCacheKeepsWhatTheFileHolds) {
    const auto failures = test::WriteFailure::all();
    const std::string big = huge(1024 * 1024);
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        // Each kind of failure starts with a new file. The stores and the raw connection of the
        // previous round were closed when its loop body ended.
        fs::remove(path_);
        log_.clear();
        auto store = open();
        ASSERT_TRUE(store);
        store->setString("name", "old");
        test::RawDb raw(path_);

        failure.begin(*store, raw);
        // One write replaces a value and the next adds a key, so both a kept old value and a key
        // that must stay absent are checked.
        store->setString("name", big);
        EXPECT_FALSE(store->lastWriteOk());
        store->setString("new", big);
        EXPECT_FALSE(store->lastWriteOk());
        // Ended before the checks, because the write of "after" below has to succeed.
        failure.end(raw);

        EXPECT_TRUE(log_.containsError("could not save \"name\""));
        EXPECT_EQ(store->getString("name"), "old");
        EXPECT_FALSE(store->hasKey("new"));
        store->setInt("after", 1);
        EXPECT_TRUE(store->lastWriteOk());
        // Up to here the answers came from the open store. Reopening shows that the file agrees
        // with them.
        store.reset();
        auto reopened = open();
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->getString("name"), "old");
        EXPECT_FALSE(reopened->hasKey("new"));
        EXPECT_EQ(reopened->getInt("after"), 1);
    }
}

// Files that cannot be used are reported and left exactly as they were, never moved aside.
TEST_F(SqlitePrefStoreTest, UnusablePathIsReportedAndNothingIsMoved) {
    const struct {
        const char* name;
        std::function<std::string()> make;  // returns the path to open
    } cases[] = {
        {"path is a directory",
         [&] {
             fs::create_directory(dir_.file("dir.db"));
             return dir_.file("dir.db");
         }},
        {"parent is a file",
         [&] {
             std::FILE* f = std::fopen(dir_.file("plain").c_str(), "w");
             std::fclose(f);
             return dir_.file("plain") + "/prefs.db";
         }},
        {"missing parent", [&] { return dir_.file("no/such/dir/prefs.db"); }},
    };
    // make() runs here and not when the table is built, so each obstacle is created just before
    // the open that meets it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        const std::string path = c.make();
        EXPECT_EQ(SqlitePrefStore::open(path, log_), nullptr);
        EXPECT_TRUE(log_.containsError("cannot open " + path));
    }
    // No file in the directory carries the mark of one that was set aside.
    for (const auto& name : dir_.names()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos);
}

TEST_F(SqlitePrefStoreTest, FileLockedByAnotherProgramIsReportedNotWiped) {
    open()->setInt("kept", 7);
    {
        test::RawDb holder(path_);
        // The locking mode is needed as well: in WAL mode BEGIN EXCLUSIVE alone still lets other
        // connections read.
        ASSERT_EQ(holder.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"), SQLITE_OK);
        EXPECT_EQ(open(), nullptr);
        EXPECT_TRUE(log_.containsError("cannot open " + path_));
    }
    // The holder's connection closed at the end of the block, which released its locks, so the
    // same file opens again.
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("kept"), 7);
    for (const auto& name : dir_.names()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos);
}

TEST_F(SqlitePrefStoreTest, PermissionDeniedIsReportedNotWiped) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
    const struct {
        const char* name;
        std::string target;
        fs::perms perms;
    } cases[] = {
        {"read-only directory", dir_.path(), fs::perms::owner_read | fs::perms::owner_exec},
        {"read-only file", path_, fs::perms::owner_read},
    };
    // The file must exist before permissions are taken away, or the read-only file case would have
    // nothing to change.
    open()->setInt("kept", 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        // Kept so that the permissions can be put back before the next open. With the directory
        // case, the file itself stays writable, but SQLite cannot create its -wal and -shm files
        // beside it.
        const fs::perms before = fs::status(c.target).permissions();
        fs::permissions(c.target, c.perms);
        EXPECT_EQ(open(), nullptr);
        EXPECT_TRUE(log_.containsError("cannot open " + path_));
        fs::permissions(c.target, before);
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("kept"), 7);
    }
    for (const auto& name : dir_.names()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos);
}

}  // namespace
}  // namespace bl
