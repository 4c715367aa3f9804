/*
 * Damages preference databases on disk and checks that opening them still gives a working store. A
 * test fills a store, closes it, alters the bytes of the main file and opens it again; when damage
 * is reported, the old file must be found under a new name and the live store must start empty.
 * The last test checks how that new name is chosen, without opening a database. The tests reuse
 * one directory for several cases, so files and log must be cleared before each case.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "platform/prefs/DatabaseFileSet.h"
#include "platform/prefs/PrefKey.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/TempDir.h"

namespace bl {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// A file that cannot be opened gives an empty vector, the same as an empty file.
Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const Bytes& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller opens it. Truncating keeps no tail of a longer old file.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

class CorruptFileTest : public ::testing::Test {
  protected:
    // A store of several pages, closed cleanly; with `leaveWal`, a writer then changed one key
    // and died, so its -wal and -shm stay and the main file still holds most pages.
    void makeStore(bool leaveWal) {
        {
            // The inner block closes this store before the fork below, so the child does not
            // inherit an open SQLite connection.
            auto store = SqlitePrefStore::open(path_, fillLog_);
            ASSERT_TRUE(store);
            for (int i = 0; i < 300; ++i)
                store->setString(PrefKey::compose("key", i), std::string(100, 'a' + i % 26));
        }
        if (!leaveWal) return;
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto store = SqlitePrefStore::open(path_, fillLog_);
            if (store) store->setString("key7", "changed");
            _exit(store && store->lastWriteOk() ? 0 : 1);  // no destructor: -wal and -shm stay
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // The child reports through its exit status whether its open and its write worked. Waiting
        // for it also ensures that the writer is gone before the files are read.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // A non-empty wal shows that the files were left as a dead writer leaves them; a clean
        // close would normally remove it.
        ASSERT_GT(fs::file_size(path_ + "-wal"), 0u);
    }

    // Databases that a recovery moved aside (their companions carry the same name).
    std::vector<std::string> movedAside() const {
        // The whole name must match, so "-wal" and "-shm" companions are not counted and one
        // recovery gives one entry. A numeric ending such as "-1" is accepted, for a stamp already
        // in use.
        std::vector<std::string> moved;
        for (const auto& name : dir_.names())
            if (std::regex_match(name, std::regex(R"(prefs\.db\.corrupt-\d{14}(-\d+)?)")))
                moved.push_back(name);
        return moved;
    }

    // Names that are neither the live database nor its companions, nor `base` and its companions.
    std::vector<std::string> strayNames(const std::string& base) const {
        std::vector<std::string> stray;
        for (const auto& name : dir_.names()) {
            bool known = false;
            // Six names are allowed: the live database and the moved one, each with its two
            // companions.
            for (const char* suffix : {"", "-wal", "-shm"})
                known = known || name == base + suffix || name == std::string("prefs.db") + suffix;
            if (!known) stray.push_back(name);
        }
        return stray;
    }

    // Recovery leaves a usable, empty store that keeps what is written next.
    void expectFreshUsableStore(SqlitePrefStore* store) {
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->size(), 0u);
        store->setInt("after", 1);
        EXPECT_TRUE(store->lastWriteOk());
        // A separate log, since the caller's may already hold the damage error. The file is opened
        // a second time while the first store is still open, so the value must have left that
        // store object.
        Log log;
        auto reopened = SqlitePrefStore::open(path_, log);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->getInt("after"), 1);
        EXPECT_EQ(log.errorCount(), 0u);
    }

    test::TempDir dir_;
    // Built from dir_, so it must stay declared after it.
    std::string path_ = dir_.file("prefs.db");
    // Takes the messages of the set-up, so that log_ holds those of the open under test.
    Log fillLog_;
    Log log_;
};

TEST_F(CorruptFileTest, DamagedFileIsMovedAsideWithItsWalAndTheStoreStartsEmpty) {
    // Each damage function edits the main file's bytes in memory. The truncation adds 100 to the
    // half so that the cut falls inside a page: 40960 bytes would become 20580.
    const struct {
        const char* name;
        bool leaveWal;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"empty file", false, [](Bytes& b) { b.clear(); }},
        {"truncated", false, [](Bytes& b) { b.resize(b.size() / 2 + 100); }},
        {"nul-filled", false, [](Bytes& b) { std::fill(b.begin(), b.end(), '\0'); }},
        {"not a database", false, [](Bytes& b) { b.assign(5000, 'x'); }},
        {"garbled header", false, [](Bytes& b) { std::fill(b.begin(), b.begin() + 100, '\xa5'); }},
        {"header claims a newer format", false, [](Bytes& b) { b[18] = 3; }},
        {"inverted b-tree page", false,
         [](Bytes& b) {
             // Leaves the first 4096 bytes alone, so the file header still looks right and the
             // damage lies deeper in the file.
             for (std::size_t i = 4096; i < 8192; ++i) b[i] = static_cast<char>(~b[i]);
         }},
        {"not a database, with the wal of a writer that died", true,
         [](Bytes& b) { b.assign(b.size(), 'x'); }},
        {"inverted b-tree page, with the wal of a writer that died", true,
         [](Bytes& b) {
             for (std::size_t i = 4096; i < 8192; ++i) b[i] = static_cast<char>(~b[i]);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& name : dir_.names()) fs::remove(dir_.file(name));
        makeStore(c.leaveWal);
        // A failed assertion in makeStore leaves only that function, so the test must stop here by
        // itself.
        if (HasFatalFailure()) return;
        log_.clear();
        Bytes bytes = readBytes(path_);
        // Read before the open below, which moves the wal away.
        const Bytes wal = c.leaveWal ? readBytes(path_ + "-wal") : Bytes();
        c.damage(bytes);
        writeBytes(path_, bytes);

        auto store = SqlitePrefStore::open(path_, log_);
        EXPECT_TRUE(log_.containsError(path_ + " is damaged"));
        const auto moved = movedAside();
        ASSERT_EQ(moved.size(), 1u);
        const std::string& base = moved.front();
        EXPECT_EQ(strayNames(base), std::vector<std::string>{});
        // Equal bytes show that recovery renamed the damaged file without trying to repair it or
        // writing the wal into it.
        EXPECT_EQ(readBytes(dir_.file(base)), bytes) << "moved as it was";
        if (c.leaveWal) {
            EXPECT_EQ(readBytes(dir_.file(base + "-wal")), wal) << "moved with its wal";
            // Only its presence is checked, because SQLite may rewrite this index when it opens
            // the database.
            EXPECT_TRUE(fs::exists(dir_.file(base + "-shm")));
        }
        expectFreshUsableStore(store.get());
    }
}

// Whatever bytes change, the store opens usable; when it finds damage, the file is moved aside.
TEST_F(CorruptFileTest, RandomByteFlipsNeverLeaveTheStoreUnusable) {
    // A few flips may land in stored text, where the file stays well formed and nothing is
    // noticed. Detection is therefore required only with 2000 flips.
    const struct {
        unsigned seed;
        int flips;
        bool surelyDetected;
    } cases[] = {
        {1, 1, false},   {2, 1, false},    {3, 3, false},    {4, 3, false},
        {5, 10, false},  {6, 10, false},   {7, 30, false},   {8, 30, false},
        {9, 100, false}, {10, 100, false}, {11, 2000, true}, {12, 2000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        for (const auto& name : dir_.names()) fs::remove(dir_.file(name));
        makeStore(false);
        log_.clear();
        Bytes bytes = readBytes(path_);
        std::mt19937 rng(c.seed);
        // The XOR value runs from 1 to 255 and is never 0, so each flip changes its byte, though a
        // later flip can hit the same place.
        for (int i = 0; i < c.flips; ++i)
            bytes[rng() % bytes.size()] ^= static_cast<char>(1 + rng() % 255);
        writeBytes(path_, bytes);

        auto store = SqlitePrefStore::open(path_, log_);
        ASSERT_TRUE(store);
        const bool detected = log_.containsError(" is damaged");
        EXPECT_TRUE(detected || !c.surelyDetected);
        // The file must be moved exactly when damage was reported: an error without a move, or a
        // move without an error, fails.
        EXPECT_EQ(movedAside().size(), detected ? 1u : 0u);
        if (detected) {
            expectFreshUsableStore(store.get());
        } else {
            // Without detected damage the old keys may still be there, so the store is not
            // expected to be empty, just writable.
            store->setInt("after", 1);
            EXPECT_TRUE(store->lastWriteOk());
        }
    }
}

// A name counts as free only if its companions are free too. In the third case "-1" itself does
// not exist, but "-1-wal" does, so the set goes to "-2".
TEST(DatabaseFileSet, MovesAsideUnderAFreeNameWhenTheStampIsTaken) {
    const struct {
        std::vector<std::string> existing;
        std::string expected;
    } cases[] = {
        {{}, "p.db.corrupt-20240102030405"},
        {{"p.db.corrupt-20240102030405"}, "p.db.corrupt-20240102030405-1"},
        {{"p.db.corrupt-20240102030405", "p.db.corrupt-20240102030405-1-wal"},
         "p.db.corrupt-20240102030405-2"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        // These files hold "old" and the moved ones "x", so the checks at the end would show an
        // overwritten file.
        for (const auto& name : c.existing) writeBytes(dir.file(name), {'o', 'l', 'd'});
        for (const char* suffix : {"", "-wal", "-shm"})
            writeBytes(dir.file(std::string("p.db") + suffix), {'x'});
        std::string error;
        const auto moved = DatabaseFileSet(dir.file("p.db")).moveAside("20240102030405", error);
        ASSERT_TRUE(moved) << error;
        EXPECT_EQ(*moved, dir.file(c.expected));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_EQ(readBytes(*moved + suffix), Bytes{'x'});
            EXPECT_FALSE(fs::exists(dir.file(std::string("p.db") + suffix)));
        }
        for (const auto& name : c.existing)
            EXPECT_EQ(readBytes(dir.file(name)), (Bytes{'o', 'l', 'd'}));
    }
}

}  // namespace
}  // namespace bl
