/*
 * Checks how the window's opening size and fullscreen state are chosen, and that saving them feeds
 * the next choice. A command-line size comes first, then the saved one, then the default of
 * 1280x720. Each case starts with an empty in-memory store, so only what it writes itself can
 * count.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/MemoryPrefStore.h"

namespace bl::test {
namespace {

TEST(WindowPlacementTest, CommandLineWinsThenTheSavedSizeKeptOnTheDisplay) {
    struct Case {
        std::string what;
        glm::ivec2 saved;     // 0x0: nothing saved
        int savedFullscreen;  // -1: nothing saved
        std::optional<glm::ivec2> commandLine;
        glm::ivec2 display;
        glm::ivec2 size;
        bool fullscreen;
    };
    const glm::ivec2 hd{1920, 1080}, unknown{0, 0};
    // A saved size is limited on each axis by itself: 2560x720 becomes 1920x720 without keeping
    // its shape, and 100x50 grows to 640x360. With a display of 0x0 there is no upper limit. If
    // either side is zero or negative, the whole pair gives way to the default. A command-line
    // size is taken unchanged, even at 4000x3000, and also overrides saved fullscreen.
    const std::vector<Case> cases{
        {"first run", {0, 0}, -1, std::nullopt, hd, {1280, 720}, false},
        {"saved size", {1600, 900}, 0, std::nullopt, hd, {1600, 900}, false},
        {"saved fullscreen", {1600, 900}, 1, std::nullopt, hd, {1600, 900}, true},
        {"--window wins", {1600, 900}, 1, glm::ivec2{800, 600}, hd, {800, 600}, false},
        {"--window as given", {0, 0}, -1, glm::ivec2{4000, 3000}, hd, {4000, 3000}, false},
        {"larger than the display", {5000, 4000}, 0, std::nullopt, hd, {1920, 1080}, false},
        {"wider only", {2560, 720}, 0, std::nullopt, hd, {1920, 720}, false},
        {"tiny", {100, 50}, 0, std::nullopt, hd, {640, 360}, false},
        {"display unknown", {5000, 4000}, 0, std::nullopt, unknown, {5000, 4000}, false},
        {"half-written", {1600, 0}, 0, std::nullopt, hd, {1280, 720}, false},
        {"negative", {-5, -5}, 0, std::nullopt, hd, {1280, 720}, false},
        {"odd fullscreen value", {1600, 900}, 7, std::nullopt, hd, {1600, 900}, false},
    };
    for (const Case& c : cases) {
        MemoryPrefStore prefs;
        if (c.saved != glm::ivec2{0, 0}) WindowPlacement::saveSize(prefs, c.saved);
        if (c.savedFullscreen >= 0)
            prefs.setInt(WindowPlacement::kFullscreenKey, c.savedFullscreen);
        const auto p = WindowPlacement::choose(prefs, c.commandLine, {1280, 720}, c.display);
        EXPECT_EQ(p.size, c.size) << c.what;
        EXPECT_EQ(p.fullscreen, c.fullscreen) << c.what;
    }
}

TEST(WindowPlacementTest, WhatIsSavedIsWhatTheNextRunOpensWith) {
    MemoryPrefStore prefs;
    WindowPlacement::saveSize(prefs, {1024, 768});
    WindowPlacement::saveFullscreen(prefs, true);
    // The key names are spelled out because settings already saved are found by them; a renamed
    // key would lose them.
    EXPECT_EQ(prefs.getInt("windowwidth"), 1024);
    EXPECT_EQ(prefs.getInt("windowheight"), 768);
    EXPECT_EQ(prefs.getInt("fullscreen"), 1);
    auto p = WindowPlacement::choose(prefs, std::nullopt, {1280, 720}, {1920, 1080});
    EXPECT_EQ(p.size, glm::ivec2(1024, 768));
    EXPECT_TRUE(p.fullscreen);
    WindowPlacement::saveFullscreen(prefs, false);
    EXPECT_FALSE(
        WindowPlacement::choose(prefs, std::nullopt, {1280, 720}, {1920, 1080}).fullscreen);
}

}  // namespace
}  // namespace bl::test
