#include <gtest/gtest.h>

#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "tests/adoverlay/AdOverlayFixture.h"

namespace bl::test {

namespace {

// The overlay drawn through the real GL backend in a hidden context over a blue camera
// background; skipped where no GL can be had.
class AdOverlayCaptureTest : public AdOverlayFixture {
  protected:
    void SetUp() override {
        std::string error;
        auto gl = GlRenderBackend::createOffscreen(64, 64, error);
        if (!gl) GTEST_SKIP() << error;
        render->setBackend(std::move(gl));
        render->setScreenSize({320, 180});  // 1/6 pixel per canvas unit
        engine->createObject("Main Camera").addComponent<Camera>().setBackgroundColor({0, 0, 1, 1});
    }

    Bitmap capture() {
        Bitmap img;
        std::string error;
        EXPECT_TRUE(render->capture(img, error)) << error;
        return img;
    }

    static bool isBackground(const std::uint8_t* p) { return p[0] < 40 && p[2] > 200; }
    static bool isAdCard(const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
};

TEST_F(AdOverlayCaptureTest, ABottomLeftBannerIsDrawnInThatCornerAndNothingOnceHidden) {
    auto banner = showBanner(AdSize::banner(), AdPosition::BottomLeft);
    Bitmap img = capture();
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 180);
    // The banner is 800x125 canvas units: about 133x21 pixels from the bottom-left corner.
    EXPECT_TRUE(isAdCard(img.pixel(4, 176)));
    EXPECT_TRUE(isAdCard(img.pixel(128, 162)));
    EXPECT_TRUE(isBackground(img.pixel(4, 150)));
    EXPECT_TRUE(isBackground(img.pixel(140, 176)));
    EXPECT_TRUE(isBackground(img.pixel(316, 4)));

    banner->hide();
    settle();
    img = capture();
    EXPECT_TRUE(isBackground(img.pixel(4, 176)));
    EXPECT_TRUE(isBackground(img.pixel(128, 162)));
}

TEST_F(AdOverlayCaptureTest, AFullScreenAdDimsTheFrameAroundItsCard) {
    auto ad = showInterstitial();
    const Bitmap img = capture();
    EXPECT_TRUE(isAdCard(img.pixel(80, 60)));
    const auto* corner = img.pixel(4, 4);
    EXPECT_LT(corner[2], 80) << "the cover dims the game";
    EXPECT_GT(corner[2], 20) << "the game still shows through the cover";
}

}  // namespace

}  // namespace bl::test
