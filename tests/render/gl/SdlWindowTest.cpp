#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/SdlWindow.h"

namespace bl::test {

namespace {

// A real window on an X display (the Xvfb run of this test); skipped without one.
class SdlWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        WindowOptions o;
        o.width = 320;
        o.height = 200;
        o.vsync = false;
        std::string error;
        window = SdlWindow::open(o, error);
        if (!window) GTEST_SKIP() << error;
        settle();
    }

    // Lets the window system answer, as a few frames of the game would.
    void settle() {
        for (int i = 0; i < 20; ++i) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            SDL_Delay(10);
        }
    }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, LeavingFullscreenGivesBackTheWindowedDrawableSize) {
    ASSERT_EQ(window->drawableSize(), glm::ivec2(320, 200));
    for (int round = 0; round < 2; ++round) {
        window->toggleFullscreen();
        settle();
        EXPECT_TRUE(window->fullscreen());
        window->toggleFullscreen();
        settle();
        EXPECT_FALSE(window->fullscreen());
        EXPECT_EQ(window->drawableSize(), glm::ivec2(320, 200)) << "round " << round;
    }
}

}  // namespace

}  // namespace bl::test
