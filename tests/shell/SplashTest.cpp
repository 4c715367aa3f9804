/*
 * Checks two pure functions of the splash screen without an engine: the quality level for a memory
 * size and the text of the loading percentage.
 */
#include <gtest/gtest.h>

#include "shell/LoadingBar.h"
#include "shell/splashscript.h"

namespace bl::test {
namespace {

TEST(QualityTiers, OneLevelPerMemoryBand) {
    // The pairs sit on both sides of each limit: 4095 still gives 2 and 4096 gives 3. From 6144
    // the level is 5, so 4 is skipped.
    const std::vector<std::pair<int, int>> cases{{0, 1},    {2047, 1}, {2048, 2}, {4095, 2},
                                                 {4096, 3}, {6143, 3}, {6144, 5}, {65536, 5}};
    for (const auto& [mb, level] : cases)
        EXPECT_EQ(splashscript::qualityForMemory(mb), level) << mb;
}

TEST(LoadingBarText, WholeNumbersWithoutFraction) {
    EXPECT_EQ(LoadingBar::percentText(0.0f), "0%");
    EXPECT_EQ(LoadingBar::percentText(57.0f), "57%");
    EXPECT_EQ(LoadingBar::percentText(100.0f), "100%");
    EXPECT_EQ(LoadingBar::percentText(57.5f), "57.5%");
}

}  // namespace
}  // namespace bl::test
