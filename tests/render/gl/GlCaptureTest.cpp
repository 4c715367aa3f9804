#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/GlRenderBackend.h"
#include "tests/render/RenderSceneFixture.h"

namespace bl::test {

namespace {

// Drawn through the real GL backend in a hidden context; skipped where no GL can be had.
class GlCaptureTest : public RenderSceneFixture {
  protected:
    void SetUp() override {
        std::string error;
        auto gl = GlRenderBackend::createOffscreen(64, 64, error);
        if (!gl) GTEST_SKIP() << error;
        render->setBackend(std::move(gl));
        render->setScreenSize({160, 90});
        buildCameraScene();
        camera->setBackgroundColor({0, 0, 1, 1});
    }

    Bitmap captureAt(int percent) {
        render->setRenderScale(percent);
        return capture();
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

    Bitmap capture() {
        Bitmap img;
        std::string error;
        EXPECT_TRUE(render->capture(img, error)) << error;
        return img;
    }
};

TEST_F(GlCaptureTest, BoxInFrontShowsItsColourOverTheBackground) {
    auto red = std::make_shared<Material>("red", "Unlit");
    red->setColor({1, 0, 0, 1});
    addBox("box", {0, 0, 3}, red);
    const Bitmap img = capture();
    ASSERT_EQ(img.width, 160);
    ASSERT_EQ(img.height, 90);
    const auto* mid = img.pixel(80, 45);
    EXPECT_GT(mid[0], 200);
    EXPECT_LT(mid[2], 50);
    const auto* corner = img.pixel(2, 2);
    EXPECT_LT(corner[0], 50);
    EXPECT_GT(corner[2], 200);
}

TEST_F(GlCaptureTest, ADeferredTextureIsMadeAtItsFirstUploadAndDrawn) {
    int made = 0;
    auto green = Texture::deferred("deferred green", 2, 2, [&made] {
        ++made;
        const std::uint8_t g[] = {0, 255, 0, 255};
        std::vector<std::uint8_t> px;
        for (int i = 0; i < 4; ++i) px.insert(px.end(), g, g + 4);
        return px;
    });
    auto m = std::make_shared<Material>("textured", "Unlit");
    m->setMainTexture(green);
    addBox("box", {0, 0, 3}, m);
    EXPECT_EQ(made, 0);
    const Bitmap img = capture();
    EXPECT_EQ(made, 1);
    const auto* mid = img.pixel(80, 45);
    EXPECT_LT(mid[0], 50);
    EXPECT_GT(mid[1], 200);
    capture();
    EXPECT_EQ(made, 1);
}

TEST_F(GlCaptureTest, LowerRenderScaleFillsTheWholeFrameAndSoftensEdges) {
    auto red = std::make_shared<Material>("red", "Unlit");
    red->setColor({1, 0, 0, 1});
    addBox("box", {0, 0, 3}, red);
    EXPECT_EQ(blendedInMiddleRow(captureAt(100)), 0);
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
    EXPECT_EQ(blendedInMiddleRow(captureAt(100)), 0);
}

TEST_F(GlCaptureTest, ObjectOnTheRightAppearsOnTheRightOfTheFrame) {
    auto red = std::make_shared<Material>("red", "Unlit");
    red->setColor({1, 0, 0, 1});
    addBox("box", {1.5f, 0, 4}, red);
    const Bitmap img = capture();
    EXPECT_GT(img.pixel(110, 45)[0], 200);
    EXPECT_LT(img.pixel(50, 45)[0], 50);
}

TEST_F(GlCaptureTest, DisabledRendererIsNotDrawn) {
    auto red = std::make_shared<Material>("red", "Unlit");
    red->setColor({1, 0, 0, 1});
    addBox("box", {0, 0, 3}, red).setEnabled(false);
    EXPECT_LT(capture().pixel(80, 45)[0], 50);
}

TEST_F(GlCaptureTest, ScreenshotsAreOpaqueWhateverTheFramebufferAlphaHolds) {
    // A see-through background and a half-transparent box leave alpha below 1 in the frame;
    // the window shows colour only, and so must the screenshot.
    camera->setBackgroundColor({0, 0, 1, 0.3f});
    auto glass = std::make_shared<Material>("glass", "Unlit");
    glass->setColor({1, 0, 0, 0.5f});
    glass->setBlend(Material::Blend::Transparent);
    addBox("box", {0, 0, 3}, glass);
    const Bitmap img = capture();
    for (const auto& [x, y] : {std::pair{80, 45}, std::pair{2, 2}})
        EXPECT_EQ(img.pixel(x, y)[3], 255) << x << "," << y;
    // The colour is what was drawn: half red over blue in the middle.
    EXPECT_GT(img.pixel(80, 45)[0], 100);
    EXPECT_GT(img.pixel(80, 45)[2], 100);
}

}  // namespace

}  // namespace bl::test
