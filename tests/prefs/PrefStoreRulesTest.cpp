// The reading and writing rules, run against every store.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/TempDir.h"

namespace bl {
namespace {

// Gives the typed tests the same three things as SqliteStore: log, get() and changes(). The log
// stands before the store because the store is built with its address.
struct MemoryStore {
    Log log;
    MemoryPrefStore store{&log};
    PrefStore& get() { return store; }
    std::int64_t changes() const { return static_cast<std::int64_t>(store.writeCount()); }
};

// The member order matters: open() needs dir and log, so they are initialised first, and on
// destruction the store closes before either of them goes.
struct SqliteStore {
    test::TempDir dir;
    Log log;
    std::unique_ptr<SqlitePrefStore> store = SqlitePrefStore::open(dir.file("prefs.db"), log);
    PrefStore& get() { return *store; }
    std::int64_t changes() const { return store->fileChanges(); }
};

// Each test gets a fixture of its own and with it an empty store. The base class depends on the
// template parameter, so the test bodies must reach its members through this->.
template <class Store>
class PrefStoreRules : public ::testing::Test {
  protected:
    Store store_;
    PrefStore& store() { return store_.get(); }
    Log& log() { return store_.log; }
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
// Every TYPED_TEST below runs once for each type in the list.
TYPED_TEST_SUITE(PrefStoreRules, Stores);

using Value = std::variant<std::monostate, int, float, std::string>;

// A std::monostate matches none of the branches, so nothing is written and the key stays absent.
void write(PrefStore& store, const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

// Lets a NaN be compared with itself and tells 0.0f from -0.0f.
std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// The default still comes back, but a value of another type usually means a damaged or edited
// save: said once per key, with the key and what it holds.
TYPED_TEST(PrefStoreRules, ReadOfAnotherTypeIsReportedOncePerKey) {
    PrefStore& s = this->store();
    s.setString("firsttime", "1");
    s.setFloat("Vol", 0.5f);
    s.setInt("coin", 5);
    EXPECT_EQ(s.getInt("firsttime"), 0);
    EXPECT_EQ(s.getInt("firsttime", 3), 3);
    EXPECT_EQ(s.getFloat("firsttime", 1.0f), 1.0f);  // the same key again: already said
    EXPECT_EQ(s.getString("Vol"), "");
    // A read of the right type still gives the stored value after the key was reported, and adds
    // no line.
    EXPECT_EQ(s.getFloat("Vol", 1.0f), 0.5f);
    EXPECT_EQ(s.getInt("coin"), 5);
    // An absent key gives the default without any report.
    EXPECT_EQ(s.getInt("absent", 4), 4);
    // The length is needed because of the NUL: 3 + 1 + 3 + 1 + 3 = 11 bytes.
    const std::string odd("bad\x1b[2J\0key", 11);  // shown escaped, as one line
    // Reading the key while it is absent must not use up its one report, which is due after the
    // setFloat below.
    EXPECT_EQ(s.getString(odd), "");
    s.setFloat(odd, 1.0f);
    EXPECT_EQ(s.getString(odd), "");

    std::vector<std::string> errors;
    for (const auto& line : this->log().lines())
        if (line.level == Log::Level::Error) errors.push_back(line.text);
    // Comparing the whole list fails on a missing, an extra or a misplaced line. The doubled
    // backslashes stand for one in the message, so the escape byte appears as the four characters
    // \x1b.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "prefs: \"firsttime\" holds a string, not an int; reading it gives the "
                  "default",
                  "prefs: \"Vol\" holds a float, not a string; reading it gives the default",
                  "prefs: \"bad\\x1b[2J\\x00key\" holds a float, not a string; reading it gives "
                  "the default",
              }));
}

TYPED_TEST(PrefStoreRules, ReadsGiveTheStoredValueOnlyForItsOwnType) {
    const struct {
        Value stored;
        PrefStore::Type type;
    } cases[] = {
        {std::monostate{}, PrefStore::Type::None},
        {7, PrefStore::Type::Int},
        {2.5f, PrefStore::Type::Float},
        {std::string("seven"), PrefStore::Type::String},
    };
    for (const auto& c : cases) {
        // The variant index makes the keys distinct: "key0" for the absent value up to "key3" for
        // the string.
        const std::string key = "key" + std::to_string(c.stored.index());
        write(this->store(), key, c.stored);
        SCOPED_TRACE(key);
        EXPECT_EQ(this->store().typeOf(key), c.type);
        EXPECT_EQ(this->store().hasKey(key), c.type != PrefStore::Type::None);
        const auto* i = std::get_if<int>(&c.stored);
        const auto* f = std::get_if<float>(&c.stored);
        const auto* s = std::get_if<std::string>(&c.stored);
        // Each getter is called with a default that differs from both the stored value and the
        // built-in default, so the three possible answers can't be confused: for the int they are
        // 7, -3 and 0.
        EXPECT_EQ(this->store().getInt(key, -3), i ? *i : -3);
        EXPECT_EQ(this->store().getInt(key), i ? *i : 0);
        EXPECT_EQ(this->store().getFloat(key, 9.5f), f ? *f : 9.5f);
        EXPECT_EQ(this->store().getFloat(key), f ? *f : 0.0f);
        EXPECT_EQ(this->store().getString(key, "def"), s ? *s : "def");
        EXPECT_EQ(this->store().getString(key), s ? *s : "");
    }
}

// A key has one value of one type. After the string is written the int 1 is gone, and after the
// float the string is gone too.
TYPED_TEST(PrefStoreRules, WriteOfAnotherTypeReplacesTheValue) {
    PrefStore& store = this->store();
    store.setInt("k", 1);
    store.setString("k", "one");
    EXPECT_EQ(store.typeOf("k"), PrefStore::Type::String);
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_EQ(store.getString("k"), "one");
    store.setFloat("k", 1.0f);
    EXPECT_EQ(store.typeOf("k"), PrefStore::Type::Float);
    EXPECT_EQ(store.getString("k", "none"), "none");
    EXPECT_EQ(store.getFloat("k"), 1.0f);
}

TYPED_TEST(PrefStoreRules, OnlyWritesThatChangeSomethingReachStorage) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Also a NaN, but with other bits than quiet_NaN(), so writing it over the first one has to
    // count as a change.
    const float otherNan = std::bit_cast<float>(0x7fc01234u);
    // A change is a difference in type or in bits: 1 to 1.0f counts although the numbers are
    // equal, "a" to "a\0" counts through its length, and an absent key differs from 0 and from the
    // empty string.
    const struct {
        Value before;  // monostate: the key is absent
        Value written;
        bool changes;
    } cases[] = {
        {5, 5, false},
        {5, 6, true},
        {std::monostate{}, 0, true},
        {std::monostate{}, std::string(), true},
        {std::string("a"), std::string("a"), false},
        {std::string("a"), std::string("a\0", 2), true},
        {0.0f, -0.0f, true},
        {-0.0f, -0.0f, false},
        {nan, nan, false},
        {nan, otherNan, true},
        {1, 1.0f, true},
        {std::string("1"), 1, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A fresh key for each case, so that no case starts with the value another one left.
        const std::string key = "case" + std::to_string(n++);
        SCOPED_TRACE(key);
        write(this->store(), key, c.before);
        // Taken after the starting value is written, so only the second write is counted.
        const std::int64_t before = this->store_.changes();
        write(this->store(), key, c.written);
        EXPECT_EQ(this->store_.changes() - before, c.changes ? 1 : 0);
        if (const float* f = std::get_if<float>(&c.written)) {
            // Checked for unchanged writes too: the key must hold the written bits in either case.
            EXPECT_EQ(bits(this->store().getFloat(key)), bits(*f));
        }
    }
}

}  // namespace
}  // namespace bl
