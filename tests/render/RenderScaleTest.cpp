/*
 * Checks that the render scale stays between 50 and 100 percent, both in the size arithmetic and
 * in the frames the RenderSystem builds.
 */
#include "platform/render/RenderScale.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/RenderSystem.h"

namespace bl::test {
namespace {

TEST(RenderScaleTest, PercentIsKeptInRangeAndSizesRoundToWholePixels) {
    struct Case {
        int percent;
        glm::ivec2 size, scaled;
    };
    // 75 percent of 1281 by 721 is 960.75 by 540.75, which rounds to 961 by 541. Percentages out
    // of range are clamped before scaling, so 10 and -3 act as 50 and 250 as 100. No side drops
    // below one pixel, even for an empty window.
    const std::vector<Case> cases{
        {100, {1280, 720}, {1280, 720}},
        {50, {1280, 720}, {640, 360}},
        {75, {1280, 720}, {960, 540}},
        {75, {1281, 721}, {961, 541}},
        {10, {1280, 720}, {640, 360}},
        {250, {1280, 720}, {1280, 720}},
        {-3, {1280, 720}, {640, 360}},
        {50, {1, 1}, {1, 1}},
        {50, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RenderScale::scaled(c.size, c.percent), c.scaled) << c.percent;
        EXPECT_GE(RenderScale::clamp(c.percent), 50);
        EXPECT_LE(RenderScale::clamp(c.percent), 100);
    }
}

TEST(RenderScaleTest, TheRenderSystemHandsItsScaleToEveryFrame) {
    RenderSystem render;
    EXPECT_EQ(render.buildFrame({160, 90}, false).scalePercent, 100);
    render.setRenderScale(60);
    EXPECT_EQ(render.renderScale(), 60);
    EXPECT_EQ(render.buildFrame({160, 90}, false).scalePercent, 60);
    // The frame must carry the clamped value, 50, not the 5 that was asked for.
    render.setRenderScale(5);
    EXPECT_EQ(render.buildFrame({160, 90}, false).scalePercent, 50);
}

}  // namespace
}  // namespace bl::test
