// Random sequences of writes, reads, checkpoints and reopens, checked against a plain map.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/TempDir.h"

namespace bl {
namespace {

using Value = std::variant<int, float, std::string>;
using F = std::numeric_limits<float>;

// Seeds 1 to 12 with up to 400 steps each give at most 4800 steps. std::mt19937 yields the same
// numbers for a seed on every platform, and the code takes them with % instead of a library
// distribution, so a failing seed and step can be replayed.
constexpr int kSequences = 12;
constexpr int kSteps = 400;

// Floats are compared by their bits: with == a NaN would differ from itself, and 0.0f would equal
// -0.0f although the store must keep them apart.
bool sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    // Ints and strings can use ==. String comparison covers the full length, so bytes after a NUL
    // count too.
    return a == b;
}

// With ten keys and 400 steps the same key comes up again and again, which is what makes
// overwrites and wrong-type reads happen. Keys with a NUL are built with a length, as the plain
// constructor would stop at the NUL and turn "k\0x" into "k".
const std::vector<std::string>& keys() {
    static const std::vector<std::string> pool = {
        "",
        "a",
        "b",
        "bus2",
        std::string("k\0", 2),
        std::string("k\0x", 3),
        "\xff\xfe",
        "\xc3\xa9t\xc3\xa9",
        std::string(5000, 'k'),
        "A",
    };
    return pool;
}

// Draws evenly from 19 values: 5 ints, 9 floats and 5 strings. The type therefore changes often
// between two writes of a key.
Value randomValue(std::mt19937& rng) {
    static const std::vector<Value> pool = {
        0,
        1,
        -1,
        INT_MIN,
        INT_MAX,
        0.0f,
        -0.0f,
        F::quiet_NaN(),
        std::bit_cast<float>(0xff800001u),
        F::infinity(),
        -F::infinity(),
        F::denorm_min(),
        F::lowest(),
        1.5f,
        std::string(),
        std::string("x"),
        std::string("a\0b", 3),
        std::string("\x80\xc0"),
        std::string(200 * 1024, 'h'),
    };
    return pool[rng() % pool.size()];
}

// What a read of `key` as the type of `def` must give under the store's rules.
Value expectedRead(const std::map<std::string, Value>& model, const std::string& key,
                   const Value& def) {
    const auto it = model.find(key);
    // The variant index stands for the type: a key holding the int 1, read with the default 0.0f,
    // must give 0.0f and not a converted 1.0f.
    return it != model.end() && it->second.index() == def.index() ? it->second : def;
}

// The type of the default picks the getter, whatever the key holds.
Value read(const PrefStore& store, const std::string& key, const Value& def) {
    if (const int* i = std::get_if<int>(&def)) return store.getInt(key, *i);
    if (const float* f = std::get_if<float>(&def)) return store.getFloat(key, *f);
    return store.getString(key, std::get<std::string>(def));
}

void write(PrefStore& store, const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

class ModelRun {
  public:
    // Runs the same path as a later reopen, with an empty model.
    explicit ModelRun(unsigned seed) : rng_(seed) { reopen(); }

    void step() {
        // Out of 100 draws, 0 to 39 write, 40 to 91 read, 92 to 95 checkpoint and 96 to 99 reopen,
        // so 400 steps hold about 16 reopens.
        const unsigned pick = rng_() % 100;
        if (pick < 40) return set();
        if (pick < 92) return get();
        if (pick < 96) return store_->checkpoint();
        reopen();
        expectStoreEqualsModel();
    }

  private:
    void set() {
        const std::string& key = keys()[rng_() % keys().size()];
        const Value value = randomValue(rng_);
        const auto it = model_.find(key);
        // Must be worked out before the model is updated. An absent key counts as a change for any
        // value, even 0 or the empty string.
        const bool changes = it == model_.end() || !sameValue(it->second, value);
        const std::int64_t before = store_->fileChanges();
        write(*store_, key, value);
        EXPECT_TRUE(store_->lastWriteOk());
        EXPECT_EQ(store_->fileChanges() - before, changes ? 1 : 0);
        model_[key] = value;
    }

    // The expected error is counted before the read that causes it, so the log can be compared for
    // an exact total: a missing report fails as well as an extra one.
    void get() {
        const std::string& key = keys()[rng_() % keys().size()];
        const Value def = randomValue(rng_);
        noteWrongType(key, def);
        EXPECT_TRUE(sameValue(read(*store_, key, def), expectedRead(model_, key, def)))
            << "key of " << key.size() << " bytes";
        EXPECT_EQ(log_.errorCount(), expectedErrors_);
    }

    // A read of another type than the key holds is reported once per key and open store.
    void noteWrongType(const std::string& key, const Value& def) {
        const auto it = model_.find(key);
        // The insert comes last in the condition, so a key is marked only by a real mismatch. It
        // then stays marked until the next reopen, even if it is written again.
        if (it != model_.end() && it->second.index() != def.index() && reported_.insert(key).second)
            ++expectedErrors_;
    }

    void reopen() {
        // Closes the old store first; a plain assignment would open the file a second time while
        // the first store still had it open.
        store_.reset();
        store_ = SqlitePrefStore::open(dir_.file("prefs.db"), log_);
        // The new store may report each key again. expectedErrors_ is not reset, because log_
        // lives on across reopens.
        reported_.clear();
        ASSERT_TRUE(store_);
    }

    void expectStoreEqualsModel() {
        EXPECT_EQ(store_->size(), model_.size());
        for (const auto& [key, value] : model_) {
            // Picks a value that is surely of another type: an int for a string, a string for an
            // int or a float.
            const Value other = std::holds_alternative<std::string>(value) ? Value(0) : Value("");
            noteWrongType(key, other);
            EXPECT_TRUE(sameValue(read(*store_, key, other), other));
            EXPECT_TRUE(sameValue(read(*store_, key, value), value));
        }
        EXPECT_EQ(log_.errorCount(), expectedErrors_) << "no error but the wrong-type reports";
    }

    test::TempDir dir_;
    Log log_;
    std::mt19937 rng_;
    std::map<std::string, Value> model_;
    std::set<std::string> reported_;
    std::size_t expectedErrors_ = 0;
    // Declared last and so destroyed first, while the log and the directory still exist.
    std::unique_ptr<SqlitePrefStore> store_;
};

TEST(PrefsModel, RandomSequencesMatchAPlainMap) {
    for (unsigned seed = 1; seed <= kSequences; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ModelRun run(seed);
        // HasFailure() stays true for the rest of the test, so the first failing step also keeps
        // the later seeds from running any step.
        for (int step = 0; step < kSteps && !::testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            run.step();
        }
    }
}

}  // namespace
}  // namespace bl
