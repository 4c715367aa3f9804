/*
 * Checks when a banner counts as visible, which of two overlapping loads wins, and where each ad
 * size lands on a screen. The first two tests drive a network on a manual clock, where a load
 * takes effect after 2 ms; the last calls AdSize::frame directly and needs no network.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"
#include "tests/ads/AdTestSettings.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

// Keeps the network's own order, so the comparisons below check the order of the banners as well
// as which are up.
std::vector<std::string> visibleUnits(const AdNetwork& net) {
    std::vector<std::string> units;
    for (const auto& b : net.visibleBanners()) units.push_back(b.adUnitId);
    return units;
}

TEST(Banner, VisibleOnceLoadedUntilHiddenOrDestroyed) {
    Log log;
    AdNetwork net(manualAdSettings(), log);
    auto top = net.createBanner("top", AdSize::banner(), AdPosition::Top);
    auto rect = net.createBanner("rect", AdSize::mediumRectangle(), AdPosition::BottomLeft);
    top->loadAd(AdRequest());
    rect->hide();  // hidden before it loads: stays hidden
    rect->loadAd(AdRequest());
    EXPECT_TRUE(visibleUnits(net).empty());
    net.advance(2ms);
    EXPECT_EQ(visibleUnits(net), std::vector<std::string>{"top"});
    // The load has already finished, so showing takes effect at once, without moving the clock.
    rect->show();
    EXPECT_EQ(visibleUnits(net), (std::vector<std::string>{"top", "rect"}));
    const auto shown = net.visibleBanners();
    EXPECT_EQ(shown[1].size, AdSize::mediumRectangle());
    EXPECT_EQ(shown[1].position, AdPosition::BottomLeft);

    top->destroy();
    top->show();  // no effect on a destroyed banner
    top->loadAd(AdRequest());
    net.advance(2ms);
    EXPECT_EQ(visibleUnits(net), std::vector<std::string>{"rect"});
    rect.reset();  // the last handle gone: the banner goes too
    EXPECT_TRUE(visibleUnits(net).empty());
}

TEST(Banner, OnlyTheNewestLoadCounts) {
    Log log;
    AdSettings s = manualAdSettings();
    AdNetwork net(s, log);
    auto banner = net.createBanner("b", AdSize::smartBanner(), AdPosition::Bottom);
    int loaded = 0;
    banner->onLoaded().add([&] { ++loaded; });
    banner->loadAd(AdRequest());
    // Set between the two loads, so just the second is forced to fail. Both are pending when the
    // clock moves; if the first still counted, loaded would be 1.
    s.failLoad = {AdKind::Banner};
    net.setSettings(s);
    banner->loadAd(AdRequest());  // fails, and supersedes the first
    net.advance(2ms);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(banner->isLoaded());
}

TEST(AdSize, FramesOnTheScreen) {
    struct Case {
        AdSize size;
        AdPosition position;
        int screenW, screenH;
        AdRect frame;
    };
    // Frames are x, y, width, height from the top-left corner. A centred 320 wide banner on 1280
    // starts at (1280 - 320) / 2 = 480, and at the bottom of 720 at 720 - 50 = 670. The adaptive
    // heights fit 15 percent of the screen height held between 50 and 90: 720 gives 108, cut to
    // 90; 360 gives 54; 300 gives 45, raised to 50. A size wider than the screen is cut to its
    // width.
    const std::vector<Case> cases{
        {AdSize::banner(), AdPosition::Top, 1280, 720, {480, 0, 320, 50}},
        {AdSize::banner(), AdPosition::Bottom, 1280, 720, {480, 670, 320, 50}},
        {AdSize::banner(), AdPosition::TopLeft, 1280, 720, {0, 0, 320, 50}},
        {AdSize::banner(), AdPosition::TopRight, 1280, 720, {960, 0, 320, 50}},
        {AdSize::mediumRectangle(), AdPosition::BottomLeft, 1280, 720, {0, 470, 300, 250}},
        {AdSize::mediumRectangle(), AdPosition::BottomRight, 1280, 720, {980, 470, 300, 250}},
        {AdSize::mediumRectangle(), AdPosition::Center, 1280, 720, {490, 235, 300, 250}},
        {AdSize::smartBanner(), AdPosition::Top, 1280, 720, {0, 0, 1280, 50}},
        {AdSize::smartBanner(), AdPosition::Bottom, 1920, 1080, {0, 990, 1920, 90}},
        {AdSize::smartBanner(), AdPosition::Top, 640, 360, {0, 0, 640, 32}},
        {AdSize::adaptiveFullWidth(), AdPosition::Bottom, 1280, 720, {0, 630, 1280, 90}},
        {AdSize::adaptiveFullWidth(), AdPosition::Top, 640, 360, {0, 0, 640, 54}},
        {AdSize::adaptiveFullWidth(), AdPosition::Top, 480, 300, {0, 0, 480, 50}},
        {AdSize::custom(400, 60), AdPosition::Top, 300, 200, {0, 0, 300, 60}},
    };
    for (const auto& c : cases) {
        const AdRect r = c.size.frame(c.position, c.screenW, c.screenH);
        EXPECT_EQ(r, c.frame) << c.screenW << "x" << c.screenH << " position "
                              << static_cast<int>(c.position) << " -> " << r.x << "," << r.y << " "
                              << r.width << "x" << r.height;
    }
}

}  // namespace
}  // namespace bl::test
