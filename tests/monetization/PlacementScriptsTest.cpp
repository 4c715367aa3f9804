/*
 * Tests the scripts that place ads in the game: a countdown that ends in an interstitial, a
 * rotator of promotion buttons and a script that shows a pair of banners. SetUp() builds the
 * scripts on inactive objects beside a running AdsManager and settles so that ads are loaded;
 * activating an object then starts its script. Results are read from the objects' active flags and
 * from the network's record of calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "monetization/AdsManager.h"
#include "monetization/CrossPromotion.h"
#include "monetization/interstialads.h"
#include "monetization/racingads.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

class PlacementScriptsTest : public GameFixture {
  protected:
    void SetUp() override {
        loadScene([this](Scene& s) {
            GameObject& keep = s.createRoot("AdsKeep");
            keep.setActive(false);
            s.createRoot("AdsManager").addComponent<AdsManager>().persistentObject = &keep;
            countdown = &s.createRoot("countdown");
            countdown->setActive(false);
            auto& c = countdown->addComponent<interstialads>();
            // The panel is the object that carries the script, so closing the panel also
            // deactivates the countdown itself.
            c.adspanel = countdown;
            c.tex = &countdown->createChild("digit").addComponent<Text>();
            c.tex->setText("3");
            promotions = &s.createRoot("promotions");
            promotions->setActive(false);
            rotator = &promotions->addComponent<CrossPromotion>();
            for (int i = 0; i < 3; ++i)
                rotator->randomad.emplace_back(
                    promotions->createChild("promo" + std::to_string(i)).addComponent<Button>());
        });
        settle();
    }
    std::string digit() { return countdown->getComponent<interstialads>()->tex->text(); }
    // Returns the indexes of the buttons whose own flag is on, whether or not their parent is
    // active.
    std::vector<int> shown() {
        std::vector<int> out;
        for (std::size_t i = 0; i < rotator->randomad.size(); ++i)
            if (rotator->randomad[i]->gameObject().activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Counts calls to show an interstitial, each true comparison adding 1, so an ad that has
    // closed again still counts.
    std::size_t interstitialShows() {
        std::size_t n = 0;
        for (const auto& c : ads().callHistory())
            n += c.op == AdCall::Op::ShowFullScreen && c.kind == AdKind::Interstitial;
        return n;
    }

    GameObject* countdown = nullptr;
    GameObject* promotions = nullptr;
    CrossPromotion* rotator = nullptr;
};

TEST_F(PlacementScriptsTest, CountdownStepsThroughItsDigitsToTheAdAndCloses) {
    struct Row {
        double at;  // seconds since activation
        std::string text;
        bool panel;
        std::size_t shows;
    };
    // The times lie on either side of each change, which leaves room for frame length: the digit
    // becomes 2 between 0.35 and 0.45, the ad comes between 1.25 and 1.35, and the panel closes
    // between 1.55 and 1.68. The last row checks that nothing follows.
    const std::vector<Row> rows{{0.35, "3", true, 0},  {0.45, "2", true, 0}, {0.85, "1", true, 0},
                                {1.25, "0", true, 0},  {1.35, "0", true, 1}, {1.55, "0", true, 1},
                                {1.68, "0", false, 1}, {3.0, "0", false, 1}};
    countdown->setActive(true);
    double now = 0.0;
    for (const auto& r : rows) {
        // runSeconds() takes a duration, so only the gap since the last row is run, for example
        // 0.85 - 0.45 = 0.40.
        runSeconds(r.at - now);
        now = r.at;
        EXPECT_EQ(digit(), r.text) << r.at;
        EXPECT_EQ(countdown->activeSelf(), r.panel) << r.at;
        EXPECT_EQ(interstitialShows(), r.shows) << r.at;
    }
    // Once the ad is closed the manager loads the next; a second activation shows it.
    ads().closeFullScreenAd();
    // The next ad has to finish loading before the second countdown asks for it.
    settle();
    countdown->setActive(true);
    runSeconds(1.7);
    EXPECT_EQ(interstitialShows(), 2u);
}

TEST_F(PlacementScriptsTest, CountdownClosedEarlyStartsAfreshWithoutASecondAd) {
    countdown->setActive(true);
    runSeconds(1.0);
    countdown->setActive(false);
    countdown->setActive(true);
    // Two seconds have now passed since the first activation, enough for its ad at about 1.3, but
    // only one since the restart. A surviving first chain would show up here.
    runSeconds(1.0);
    EXPECT_EQ(interstitialShows(), 0u) << "the first chain ended with its panel";
    runSeconds(0.7);
    EXPECT_EQ(interstitialShows(), 1u);
}

TEST_F(PlacementScriptsTest, RotatorShowsOneSeededPickEveryFiveSecondsWhileActive) {
    engine->random().seed(7);
    std::vector<int> expected;
    // A second generator with the same seed foretells the picks, so the script must draw once per
    // pick with the same range, and nothing else may draw from the engine's generator.
    Random same(7);
    for (int i = 0; i < 6; ++i) expected.push_back(same.range(0, 3));
    promotions->setActive(true);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        const auto now = shown();
        ASSERT_EQ(now.size(), 1u) << "pick " << i;
        seen.push_back(now[0]);
        runSeconds(5.0);
    }
    EXPECT_EQ(seen, expected);
    // Inactive, it stops picking; back on, it picks again at once.
    promotions->setActive(false);
    runSeconds(5.0);
    promotions->setActive(true);
    // Skips the seventh pick, made when the last five seconds of the loop ran out. The eighth is
    // the one made on reactivation.
    same.range(0, 3);
    EXPECT_EQ(shown(), std::vector<int>{same.range(0, 3)});
}

// With one button every pick repeats the last, so hiding the previous pick must not leave the new
// one hidden.
TEST_F(PlacementScriptsTest, RotatorWithOneButtonKeepsItVisible) {
    rotator->randomad.resize(1);
    promotions->setActive(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown(), std::vector<int>{0});
        runSeconds(5.0);
    }
}

TEST_F(PlacementScriptsTest, BannerPairShowsItsCountdownAndBothBannersAndRemovesThem) {
    GameObject& pair = engine->activeScene()->createRoot("pair");
    pair.setActive(false);
    pair.addComponent<racingads>().interstial = countdown;
    pair.setActive(true);
    settle();
    EXPECT_TRUE(countdown->activeSelf());
    EXPECT_EQ(ads().visibleBanners().size(), 2u);
    // The banners are checked without settling, so deactivation has to remove them at once.
    pair.setActive(false);
    EXPECT_TRUE(ads().visibleBanners().empty());
}

}  // namespace
}  // namespace bl::test
