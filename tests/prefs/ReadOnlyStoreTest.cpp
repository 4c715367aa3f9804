#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/TempDir.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A data dir the game cannot write to: the saved values are shown, every write is refused and
// reported, and the file and its folder stay exactly as they were.
class ReadOnlyStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Characters a SQLite URI gives a meaning to, so the path must be escaped to be found.
        fs::create_directory(folder_);
        auto store = SqlitePrefStore::open(path_, log_);
        ASSERT_TRUE(store);
        store->setInt("coin", 500000);
        store->setFloat("volume", -0.0f);
        store->setString("name", std::string("a\0b", 3));
        store.reset();
        saved_ = bytesOf(path_);
        log_.clear();
    }

    test::TempDir dir_;
    std::string folder_ = dir_.file("a?b#c%41 d");
    std::string path_ = folder_ + "/prefs.db";
    std::string saved_;
    Log log_;
};

TEST_F(ReadOnlyStoreTest, ShowsTheFileAndRefusesEveryWrite) {
    auto store = SqlitePrefStore::openReadOnly(path_, log_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("coin"), 500000);
    EXPECT_TRUE(std::signbit(store->getFloat("volume")));
    EXPECT_EQ(store->getString("name"), std::string("a\0b", 3));

    store->setInt("coin", 440000);
    EXPECT_FALSE(store->lastWriteOk());
    store->setInt("bus1", 1);
    EXPECT_TRUE(log_.containsError("could not save \"coin\""));
    EXPECT_TRUE(log_.containsError("could not save \"bus1\""));
    EXPECT_EQ(store->getInt("coin"), 500000);
    EXPECT_FALSE(store->hasKey("bus1"));
    store->checkpoint();
    store.reset();

    EXPECT_EQ(bytesOf(path_), saved_);
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename(), "prefs.db") << "a file was created beside it";
}

TEST_F(ReadOnlyStoreTest, FileThatCannotBeReadIsReported) {
    for (const std::string& path : {folder_ + "/missing.db", folder_}) {
        log_.clear();
        EXPECT_FALSE(SqlitePrefStore::openReadOnly(path, log_)) << path;
        EXPECT_TRUE(log_.containsError("prefs: cannot read " + path)) << path;
    }
    EXPECT_EQ(bytesOf(path_), saved_);
}

}  // namespace
}  // namespace bl
