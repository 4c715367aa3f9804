/*
 * Checks how a box of a given design size is fitted into the space that kept-out rectangles leave,
 * and how text is fitted into a box. The first tests call placement() on a lone SafeArea, whose
 * callback supplies the rectangles to avoid. The fixture tests then go through the UI layout,
 * where children anchored to the box must move and scale with it, and through Text::layoutIn.
 */
#include <gtest/gtest.h>

#include "platform/ui/Font.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/SafeAreaRect.h"
#include "tests/ui/UiFixture.h"

namespace bl::test {

namespace {

struct PlacementCase {
    const char* what;
    glm::vec2 parent;
    std::vector<UiRect> keepOut;
    glm::vec2 design;
    glm::vec2 centre;
    float scale;
};

// The margin of 24 applies to the parent's edges and to the kept-out rectangles. A width of 1904
// in 1000 leaves 952, hence scale 0.5. Below a band ending at 100 the box starts at 124, so a
// height of 400 puts its centre at 324. Between bands at 100 and 500 there are 352 units for 400,
// hence 0.88.
TEST(SafeAreaTest, TheBoxTakesTheLargestClearAreaAndSitsAsNearTheMiddleAsItCan) {
    const PlacementCase cases[] = {
        {"nothing to avoid: centred, full size", {1000, 600}, {}, {400, 200}, {500, 300}, 1.0f},
        {"too large: shrunk to the margins", {1000, 600}, {}, {1904, 552}, {500, 300}, 0.5f},
        {"a top band pushes the box down only as far as needed",
         {1000, 600},
         {{{0, 0}, {500, 100}}},
         {900, 400},
         {500, 324},
         1.0f},
        {"a tall block on the left: the box moves right rather than shrink",
         {1000, 600},
         {{{0, 200}, {300, 600}}},
         {600, 500},
         {624, 300},
         1.0f},
        {"blocks at top and bottom: the band between them",
         {1000, 600},
         {{{0, 0}, {400, 100}}, {{600, 0}, {1000, 100}}, {{0, 500}, {400, 600}}},
         {1000, 400},
         {500, 300},
         0.88f},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The callback gets its own copy of the list, so it does not depend on the table row.
        const std::vector<UiRect> keep = c.keepOut;
        SafeArea area(
            c.design, [keep](glm::vec2) { return keep; }, 24.0f);
        const SafeArea::Placement& p = area.placement(c.parent);
        EXPECT_NEAR(p.scale, c.scale, 1e-3f);
        EXPECT_NEAR(p.centre.x, c.centre.x, 1e-3f);
        EXPECT_NEAR(p.centre.y, c.centre.y, 1e-3f);
        // The placed box never meets a kept-out rectangle.
        const glm::vec2 half = c.design * p.scale * 0.5f;
        // Two rectangles overlap only if they do so on both axes. The strict comparisons let edges
        // touch.
        for (const UiRect& k : c.keepOut)
            EXPECT_FALSE(p.centre.x - half.x < k.max.x && k.min.x < p.centre.x + half.x &&
                         p.centre.y - half.y < k.max.y && k.min.y < p.centre.y + half.y);
    }
}

// Below the band and inside the margins the area is 952 by 452, centred on (500, 350). The size is
// given before scaling: at 0.5 the box needs 1904 by 904 to cover that area.
TEST(SafeAreaTest, AFillingBoxSpreadsOverItsAreaAtTheScaleItFitsAt) {
    const std::vector<UiRect> band{{{0, 0}, {1000, 100}}};
    const struct {
        glm::vec2 design, size;
        float scale;
    } cases[] = {
        {{400, 200}, {952, 452}, 1.0f},    // room to spare: the whole area
        {{1904, 452}, {1904, 904}, 0.5f},  // shrunk to fit the width, then as tall as the area
    };
    for (const auto& c : cases) {
        // The last argument turns filling on; the tests above leave it out and keep the design's
        // proportions.
        SafeArea area(
            c.design, [band](glm::vec2) { return band; }, 24.0f, true);
        const SafeArea::Placement& p = area.placement({1000, 600});
        EXPECT_NEAR(p.scale, c.scale, 1e-4f);
        EXPECT_NEAR(p.size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(p.size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(p.centre.x, 500.0f, 1e-3f);
        EXPECT_NEAR(p.centre.y, 350.0f, 1e-3f);
    }
}

class SafeAreaLayoutTest : public UiFixture {};

// A page with a 1920x540 box kept clear of a banner across the top, and a child pinned to the
// box's bottom-right corner.
GameObject& pageWithCorner(GameObject& canvas, const std::string& name, float banner) {
    GameObject& page = canvas.createChild(name);
    page.addComponent<RectTransform>().stretch();
    // The callback receives the parent's size, so the banner spans whatever width the page has.
    // The margin is 0, which keeps the expected corners at round numbers.
    page.addComponent<SafeArea>(
        glm::vec2(1920, 540),
        [banner](glm::vec2 size) {
            return std::vector<UiRect>{{{0, 0}, {size.x, banner}}};
        },
        0.0f);
    GameObject& corner = page.createChild("corner");
    // Anchor and pivot are both (1, 1), so the child's bottom-right corner coincides with the
    // box's, and its rect.max gives that corner directly.
    corner.addComponent<SafeAreaRect>().place({1, 1}, {0, 0}, {200, 100}, {1, 1});
    corner.addComponent<Image>();
    return corner;
}

// With 270 units left for a height of 540 the scale is 0.5. The box is then 960 wide and centred
// on 960, so its right edge lies at 1440.
TEST_F(SafeAreaLayoutTest, ChildrenFollowTheBoxAndScaleWithIt) {
    const struct {
        float banner;
        glm::vec2 corner, size;  // canvas units
    } cases[] = {
        // 1920x810 clear below the banner: the box fits unscaled, centred as high as it can.
        {270, {1920, 810}, {200, 100}},
        // Only 270 units clear: the box and its child shrink to half, at the bottom.
        {810, {1440, 1080}, {100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        GameObject& corner = pageWithCorner(*canvas, "page" + std::to_string(c.banner), c.banner);
        // Without this flag the test would pass unnoticed if the layout had no node for the
        // corner.
        bool found = false;
        for (const UiNode& n : ui->layout())
            if (n.object == &corner) {
                found = true;
                EXPECT_NEAR(n.rect.max.x, px(c.corner).x, 0.01f);
                EXPECT_NEAR(n.rect.max.y, px(c.corner).y, 0.01f);
                EXPECT_NEAR(n.rect.size().x, px(c.size).x, 0.01f);
                EXPECT_NEAR(n.rect.size().y, px(c.size).y, 0.01f);
            }
        EXPECT_TRUE(found);
        // Hides the whole page, so the next case is laid out without it.
        corner.parent()->setActive(false);
    }
}

// Fitting and shrinking are separate answers: the last case is drawn smaller and still does not
// fit.
struct FitCase {
    const char* what;
    std::string text;
    glm::vec2 box;
    bool wrap, shrink;
    bool fits;
    bool smaller;  // drawn below the font size
};

TEST_F(SafeAreaLayoutTest, TextShrinksOrWrapsToFitItsBoxAndSaysWhenItCannot) {
    const FitCase cases[] = {
        {"short text fits at its size", "Park", {400, 80}, false, true, true, false},
        {"a long label shrinks on one line", "Passenger route", {300, 80}, false, true, true, true},
        {"without shrinking it overflows",
         "Passenger route",
         {300, 80},
         false,
         false,
         false,
         false},
        {"wrapped into two lines it fits", "Passenger route", {300, 200}, true, true, true, false},
        {"far too long even at the smallest size",
         "Gear-shift race with a very long name indeed",
         {80, 30},
         false,
         true,
         false,
         true},
    };
    const Font* font = ui->fonts().get("DejaVuSans-Bold");
    ASSERT_NE(font, nullptr);
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Text t(c.text, 50.0f);
        t.setWrap(c.wrap);
        t.setShrinkToFit(c.shrink);
        // The box starts away from the origin, so a block placed without regard to the box's
        // position would fail the bounds below.
        const UiRect box{{10, 20}, glm::vec2(10, 20) + c.box};
        const Text::Layout l = t.layoutIn(*font, box, 1.0f);
        EXPECT_EQ(l.fits, c.fits);
        EXPECT_EQ(l.size < 50.0f, c.smaller) << l.size;
        // Bounds are checked only for text that claims to fit, since overflowing text may leave
        // the box. Half a unit is allowed for rounding.
        if (c.fits) {
            EXPECT_GE(l.block.min.x, box.min.x - 0.5f);
            EXPECT_LE(l.block.max.x, box.max.x + 0.5f);
            EXPECT_GE(l.block.min.y, box.min.y - 0.5f);
            EXPECT_LE(l.block.max.y, box.max.y + 0.5f);
        }
    }
}

}  // namespace
}  // namespace bl::test
