/*
 * Checks how rectangles are computed, first for a single RectTransform against a fixed parent
 * without an engine, then through the UI system's layout() on the fixture's canvas. The second
 * part adds what one transform cannot show: window scaling, local scale and the skipping of
 * inactive branches.
 */
#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"

namespace bl::test {

namespace {

struct RectCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 min, max;
};

// The size is added to the span between the anchors, so it may be negative. Stretched over 1000 by
// 500 with (-40, -20), the rectangle is 960 by 480, and its centred pivot leaves 20 at the sides
// and 10 above and below.
TEST(RectTransformTest, AnchorsPivotOffsetAndSizePlaceTheRectangle) {
    const UiRect parent{{0, 0}, {1000, 500}};
    const RectCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {450, 225},
         {550, 275}},
        {"top-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {"bottom-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {890, 440}, {990, 490}},
        {"stretched with inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         {20, 10},
         {980, 490}},
        {"top bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 0}, {1000, 80}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        const UiRect r = rt.rectIn(parent);
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
    }
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, TheReferenceCanvasScalesToTheWindowAndLocalScaleGrowsAboutThePivot) {
    GameObject& panel = canvas->createChild("panel");
    panel.addComponent<RectTransform>().stretch();
    panel.addComponent<Image>();
    Button& b = addButton("b", {960, 540}, "op", "", &panel);
    b.gameObject().transform().setLocalScale({1.1f, 1.1f, 1.0f});
    const auto nodes = ui->layout();
    // The parent comes before its child, so index 0 is the panel and index 1 the button.
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].rect.max, glm::vec2(1280, 720));
    const UiRect r = nodes[1].rect;
    EXPECT_NEAR(r.center().x, 640.0f, 1e-3f);
    // 200 units grown by 1.1 and scaled by 2/3 give about 146.7 pixels. At 1920x1080 the canvas
    // scale is 1, so the height is 100 * 1.1 = 110.
    EXPECT_NEAR(r.size().x, 200.0f * 1.1f * 2.0f / 3.0f, 1e-3f);
    render->setScreenSize({1920, 1080});
    EXPECT_NEAR(ui->layout()[1].rect.size().y, 110.0f, 1e-3f);
}

TEST_F(LayoutTest, InactiveObjectsAndTheirChildrenAreLeftOut) {
    GameObject& panel = canvas->createChild("panel");
    panel.addComponent<Image>();
    addButton("inside", {100, 100}, "op", "", &panel);
    // Only the parent is switched off; the button's own flag stays on, yet it must vanish too.
    panel.setActive(false);
    EXPECT_TRUE(ui->layout().empty());
}

}  // namespace

}  // namespace bl::test
