#include <gtest/gtest.h>

#include <SDL2/SDL_video.h>

#include <string>
#include <vector>

#include "app/WindowAppState.h"

namespace bl::test {

namespace {

// What each event sequence reports: F foreground, B background, . nothing.
TEST(WindowAppState, OnlyMinimizingOrHidingTheWindowIsTheBackground) {
    struct Case {
        std::vector<std::uint8_t> events;
        std::string reports;
    } cases[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, ".."},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         ".BF."},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, "BF"},
        // Minimized and hidden: back only once both are undone.
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN,
          SDL_WINDOWEVENT_RESTORED},
         "B..F"},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, "B.F"},
        // Restoring a maximized window that was never minimized changes nothing.
        {{SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_EXPOSED}, "..."},
    };
    for (const Case& c : cases) {
        WindowAppState w;
        std::string got;
        for (std::uint8_t e : c.events) {
            const auto s = w.onWindowEvent(e);
            got += !s ? '.' : *s == AppState::Background ? 'B' : 'F';
        }
        EXPECT_EQ(got, c.reports) << "case " << (&c - cases);
    }
}

}  // namespace

}  // namespace bl::test
