#include <gtest/gtest.h>

#include "platform/render/GlRenderBackend.h"
#include "tests/render/RenderSceneFixture.h"

namespace bl::test {

namespace {

// A red box on blue through the real GL backend at a lowered resolution scale.
class GlRenderScaleTest : public RenderSceneFixture {
  protected:
    void SetUp() override {
        std::string error;
        auto gl = GlRenderBackend::createOffscreen(64, 64, error);
        if (!gl) GTEST_SKIP() << error;
        render->setBackend(std::move(gl));
        render->setScreenSize({160, 90});
        buildCameraScene();
        camera->setBackgroundColor({0, 0, 1, 1});
        auto red = std::make_shared<Material>("red", "Unlit");
        red->setColor({1, 0, 0, 1});
        addBox("box", {0, 0, 3}, red);
    }

    Bitmap captureAt(int percent) {
        render->setRenderScale(percent);
        Bitmap img;
        std::string error;
        EXPECT_TRUE(render->capture(img, error)) << error;
        return img;
    }

    // Pixels of the middle row that are neither the box's red nor the background's blue.
    static int blendedInMiddleRow(const Bitmap& img) {
        int n = 0;
        for (int x = 0; x < img.width; ++x) {
            const int r = img.pixel(x, img.height / 2)[0];
            n += r > 40 && r < 215 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(GlRenderScaleTest, LowerScaleFillsTheWholeFrameAndSoftensEdges) {
    const Bitmap full = captureAt(100);
    EXPECT_EQ(blendedInMiddleRow(full), 0);
    for (int percent : {50, 60}) {
        const Bitmap low = captureAt(percent);
        // Stretched back to the window's size, with the box where it was.
        ASSERT_EQ(low.width, 160) << percent;
        ASSERT_EQ(low.height, 90) << percent;
        EXPECT_GT(low.pixel(80, 45)[0], 200) << percent;
        EXPECT_GT(low.pixel(2, 2)[2], 200) << percent;
        EXPECT_GT(low.pixel(157, 87)[2], 200) << percent;
        EXPECT_GT(blendedInMiddleRow(low), 0) << percent;
    }
    // Back to full: sharp again.
    EXPECT_EQ(blendedInMiddleRow(captureAt(100)), 0);
}

}  // namespace
}  // namespace bl::test
