/*
 * Checks how LevelCatalog turns a mode and a level number into a level file and an environment,
 * and what it logs when one of them cannot be had. The first test needs no files; the others point
 * a catalog at the fixtures or at a temporary folder filled just before. Loading reports through
 * the Log passed in, so a test reads both the returned value and the error lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "scenes/levels/LevelCatalog.h"
#include "tests/prefs/TempDir.h"

namespace bl::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(BUSLINE_SOURCE_DIR) / "tests/fixtures/levels";

TEST(LevelCatalogTest, EachLevelPlaysInTheEnvironmentOfItsModeAndNumber) {
    // Mode, level number and expected environment; -1 stands for no such level. Route, mode 0,
    // varies by number and ends at 9, so both 10 and -1 give -1.
    const std::vector<std::tuple<int, int, int>> cases{
        {0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {0, 3, 0},  {0, 4, 0},   {0, 5, 1},
        {0, 6, 0}, {0, 7, 1}, {0, 8, 1}, {0, 9, 0},  {0, 10, -1}, {0, -1, -1},
        {1, 5, 2}, {2, 0, 3}, {3, 4, 4}, {4, 0, -1}, {7, 0, -1}};
    for (const auto& [mode, level, env] : cases)
        EXPECT_EQ(LevelCatalog::environmentOf(mode, level), env) << mode << "/" << level;
}

TEST(LevelCatalogTest, AnotherLevelsFolderKeepsTheShippedEnvironmentsUnlessItHasItsOwn) {
    TempDir dir;
    fs::create_directories(fs::path(dir.path()) / "parking");
    fs::copy_file(kFixtures / "parking/00.json", fs::path(dir.path()) / "parking/00.json");
    fs::copy_file(kFixtures / "parking/00.json", fs::path(dir.path()) / "parking/01.json");
    fs::copy_file(kFixtures / "parking/00.json", fs::path(dir.path()) / "parking/03.json");
    const LevelCatalog catalog(dir.path());
    EXPECT_EQ(catalog.levelCount(1), 2);  // 03 is behind a gap
    EXPECT_EQ(catalog.levelCount(0), 0);
    EXPECT_EQ(catalog.environmentsDir(), LevelCatalog::shippedDataDir() / "environments");
    Log log;
    // Level 1 is the copied parking file, which names environment 2. With no environments folder
    // beside it, that environment comes from the shipped data.
    EXPECT_TRUE(catalog.loadLevel(1, 1, log));
    EXPECT_EQ(log.errorCount(), 0u);

    // Made after the catalog was constructed, so the folder must be looked for at the time of the
    // call. Even empty it replaces the shipped one as a whole: 2.json is not looked up there as a
    // fallback.
    fs::create_directories(fs::path(dir.path()) / "environments");
    EXPECT_EQ(catalog.environmentsDir(), fs::path(dir.path()) / "environments");
    EXPECT_FALSE(catalog.loadLevel(1, 0, log));
    EXPECT_TRUE(log.containsError("environments/2.json: no environment file"));
}

TEST(LevelCatalogTest, ALevelWithoutAFileIsOneErrorLine) {
    const LevelCatalog catalog(kFixtures);
    Log log;
    EXPECT_FALSE(catalog.loadLevel(0, 3, log));
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.containsError("route/03.json: no level file for route level 3"));
    EXPECT_FALSE(catalog.loadLevel(4, 0, log));
    EXPECT_TRUE(log.containsError("mode 4 has no level files (expected 0 to 3)"));
    // The log is shared by the three failed loads, one line each, hence 3.
    EXPECT_FALSE(catalog.loadEnvironment(5, log));
    EXPECT_EQ(log.errorCount(), 3u);
}

TEST(LevelCatalogTest, ALevelThatNamesTheWrongEnvironmentIsRefused) {
    TempDir dir;
    fs::create_directories(fs::path(dir.path()) / "school");
    std::ifstream in(kFixtures / "parking/00.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // catalog reads it.
    std::ofstream(fs::path(dir.path()) / "school/00.json") << text;
    Log log;
    EXPECT_FALSE(LevelCatalog(dir.path()).loadLevel(2, 0, log));
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.containsError("/environment: 2 is not where this level plays (expected 3)"));
}

}  // namespace
}  // namespace bl::test
