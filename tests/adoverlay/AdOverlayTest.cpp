/*
 * Drives a local ad network on a manual clock and checks what the overlay draws and which clicks
 * and keys it keeps from the game. The tests act through the fixture, whose helpers advance the
 * clock and run a frame, so results can be checked straight afterwards without real waiting.
 * Recorded button calls show what reached the game.
 */
#include <gtest/gtest.h>

#include "tests/adoverlay/AdOverlayFixture.h"

namespace bl::test {

namespace {

class AdOverlayTest : public AdOverlayFixture {};

// One banner request with the rectangle and detail text expected on screen.
struct BannerCase {
    const char* what;
    AdSize size;
    AdPosition position;
    UiRect pixels;  // at 1280x720: 2/3 pixel per canvas unit, 2.5 canvas units per point
    const char* detail;
};

TEST_F(AdOverlayTest, BannersSitWhereTheNetworkPutsThemAndGoWhenHidden) {
    // A 320x50 banner is 320 * 2.5 * 2/3 = 533.3 pixels wide (1600/3) and 83.3 high (250/3). The
    // rectangle is 500 wide, so centring puts it at (1280 - 500) / 2 = 390.
    const BannerCase cases[] = {
        {"standard bottom-left",
         AdSize::banner(),
         AdPosition::BottomLeft,
         {{0, 720 - 250.0f / 3}, {1600.0f / 3, 720}},
         "banner 320x50 - test-banner-unit"},
        {"standard top-right",
         AdSize::banner(),
         AdPosition::TopRight,
         {{1280 - 1600.0f / 3, 0}, {1280, 250.0f / 3}},
         "banner 320x50 - test-banner-unit"},
        {"rectangle top, centred",
         AdSize::mediumRectangle(),
         AdPosition::Top,
         {{390, 0}, {890, 1250.0f / 3}},
         "banner 300x250 - test-banner-unit"},
        {"smart bottom, 50 points high",
         AdSize::smartBanner(),
         AdPosition::Bottom,
         {{0, 720 - 250.0f / 3}, {1280, 720}},
         "banner smart - test-banner-unit"},
        {"adaptive bottom, 64 points high",
         AdSize::adaptiveFullWidth(),
         AdPosition::Bottom,
         {{0, 720 - 320.0f / 3}, {1280, 720}},
         "banner adaptive - test-banner-unit"},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto banner = showBanner(c.size, c.position);
        const UiNode* n = node("Banners/Banner0");
        ASSERT_NE(n, nullptr);
        // Many expected edges are thirds of a pixel, hence a tolerance instead of equality.
        EXPECT_NEAR(n->rect.min.x, c.pixels.min.x, 0.5f);
        EXPECT_NEAR(n->rect.min.y, c.pixels.min.y, 0.5f);
        EXPECT_NEAR(n->rect.max.x, c.pixels.max.x, 0.5f);
        EXPECT_NEAR(n->rect.max.y, c.pixels.max.y, 0.5f);
        const GameObject* detail = engine->findPath("AdOverlay/Banners/Banner0/Detail", false);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getComponent<Text>()->text(), c.detail);
        banner->hide();
        settle();
        EXPECT_EQ(node("Banners/Banner0"), nullptr);
        // Every case looks for Banner0, so this banner must be gone before the next one is made.
        banner->destroy();
    }
}

TEST_F(AdOverlayTest, TheOverlayTakesTheClicksAndItsCloseButtonClosesTheAd) {
    addButton("beneath", {300, 300}, "gameButton");
    std::atomic<int> closed{0};
    auto ad = showInterstitial();
    ad->onClosed().add([&closed] { ++closed; });

    // Aims at the button under the ad; an empty call list means the cover kept the click.
    clickPixel(px({300, 300}));
    EXPECT_TRUE(ops->calls.empty()) << "the cover lets a click through to the game";

    const UiNode* card = node("FullScreenAd/Card");
    ASSERT_NE(card, nullptr);
    // Use the rectangle before calling node() again: that call replaces the list this pointer
    // refers to.
    clickPixel(card->rect.center());
    EXPECT_EQ(adClicks, 1);
    EXPECT_TRUE(ads->showingFullScreenAd());

    const UiNode* close = node("FullScreenAd/Card/Close");
    ASSERT_NE(close, nullptr);
    clickPixel(close->rect.center());
    EXPECT_FALSE(ads->showingFullScreenAd());
    EXPECT_EQ(closed, 1);
    // Still 1 from the click on the card.
    EXPECT_EQ(adClicks, 1) << "the close button is not a click on the ad";
    EXPECT_EQ(node("FullScreenAd"), nullptr);

    // The same spot now reaches the button, which shows that the cover, not a wrong position,
    // blocked the first click.
    clickPixel(px({300, 300}));
    EXPECT_EQ(ops->calls, std::vector<std::string>{"gameButton"});
}

TEST_F(AdOverlayTest, EnterUnderTheOverlayClosesTheAdAndLeavesTheFocusedGameButtonAlone) {
    GameObject& beneath =
        addButton("beneath", {300, 300}, "gameButton", "", &addPage("menu")).gameObject();
    // Focus is set before the ad opens, so there is something for the overlay to take and give
    // back.
    ui->setFocus(&beneath);
    auto ad = showInterstitial();
    // This press must close the ad without also pressing the focused button.
    key(Key::Return);
    EXPECT_TRUE(ops->calls.empty());
    EXPECT_FALSE(ads->showingFullScreenAd());
    EXPECT_EQ(ui->focused(), &beneath) << "the game gets its focus back";
    // With the ad gone, the same key works the button, once.
    key(Key::Return);
    EXPECT_EQ(ops->calls, std::vector<std::string>{"gameButton"});
}

}  // namespace

}  // namespace bl::test
