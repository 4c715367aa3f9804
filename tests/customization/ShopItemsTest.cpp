/*
 * Checks that the shop's generated textures can be told apart and that flag patterns put their
 * colours where expected. The first test compares textures pixel by pixel, pair by pair within a
 * kind; the second samples single points of a FlagDesign without drawing a texture.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/FlagDesign.h"
#include "scenes/ShopItems.h"

namespace bl::test {
namespace {

using P = FlagDesign::Pattern;

// Share of pixels whose colour differs by more than a few steps.
double differing(const Texture& a, const Texture& b) {
    const auto& x = a.pixels();
    const auto& y = b.pixels();
    // Textures of different sizes can't be compared pixel by pixel, so they count as wholly
    // different.
    if (x.size() != y.size()) return 1.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < x.size(); i += 4) {
        int d = 0;
        for (std::size_t k = 0; k < 4; ++k) d += std::abs(int(x[i + k]) - int(y[i + k]));
        // The limit applies to the sum over a pixel's four bytes: differences of 10, 10, 4 and 0
        // make 24 and don't count, while one more step would.
        count += d > 24;
    }
    return static_cast<double>(count) / static_cast<double>(x.size() / 4);
}

// Each flag, steering wheel and rim of the shop is a look of its own: no two share most pixels.
TEST(ShopItemsTest, EveryItemOfAKindLooksDifferent) {
    const struct {
        const char* kind;
        ShopItems::Textures textures;
        std::size_t count;
    } sets[] = {{"flag", ShopItems::flags(), 6},
                {"steering", ShopItems::steering(), 6},
                {"rim", ShopItems::rims(), 6}};
    for (const auto& set : sets) {
        // An ASSERT because the loops below index up to count, and a shorter list would be read
        // past its end. Starting b at a + 1 takes each pair once, 15 pairs for six items.
        ASSERT_EQ(set.textures.size(), set.count) << set.kind;
        for (std::size_t a = 0; a < set.count; ++a)
            for (std::size_t b = a + 1; b < set.count; ++b)
                EXPECT_GT(differing(*set.textures[a], *set.textures[b]), 0.1)
                    << set.kind << " " << a << " and " << b;
    }
    EXPECT_EQ(ShopItems::paints().size(), 8u);
    EXPECT_EQ(ShopItems::horns().size(), 5u);
    EXPECT_EQ(ShopItems::flags(7).size(), 7u);
}

// Where each pattern puts its colours (0 the field, 1 the figure, 2 the edge or canton).
TEST(ShopItemsTest, FlagPatternsDrawStripesCrossesAndStars) {
    // Three pure colours with no channel in common, so a blended or swapped colour can't pass the
    // exact comparison below.
    const glm::vec3 c[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const struct {
        P pattern;
        glm::vec2 at;
        int colour;
    } cases[] = {
        {P::Stripes, {0.5f, 0.1f}, 0},
        {P::Stripes, {0.5f, 0.5f}, 1},
        {P::Stripes, {0.5f, 0.9f}, 2},
        {P::Columns, {0.1f, 0.5f}, 0},
        {P::Columns, {0.9f, 0.5f}, 2},
        {P::Cross, {0.367f, 0.5f}, 1},
        {P::Cross, {0.367f, 0.1f}, 1},
        {P::Cross, {0.1f, 0.39f}, 2},
        {P::Cross, {0.1f, 0.1f}, 0},
        {P::Saltire, {0.5f, 0.5f}, 1},
        {P::Saltire, {0.05f, 0.05f}, 1},
        {P::Saltire, {0.5f, 0.1f}, 0},
        {P::Star, {0.5f, 0.5f}, 1},
        {P::Star, {0.5f, 0.25f}, 1},
        {P::Star, {0.57f, 0.25f}, 0},
        {P::Star, {0.5f, 0.95f}, 2},
        {P::StarsAndStripes, {0.07f, 0.09f}, 1},
        {P::StarsAndStripes, {0.14f, 0.18f}, 2},
        {P::StarsAndStripes, {0.8f, 0.05f}, 0},
        {P::StarsAndStripes, {0.8f, 0.2f}, 1},
    };
    for (const auto& k : cases) {
        // The colours go in by position, so the colour number in a case is also the index of the
        // expected entry in c. For example, Stripes at height 0.5 must give c[1], green.
        const FlagDesign flag{k.pattern, {c[0], c[1], c[2]}};
        EXPECT_EQ(flag.colourAt(k.at), c[k.colour])
            << static_cast<int>(k.pattern) << " at " << k.at.x << "," << k.at.y;
    }
}

}  // namespace
}  // namespace bl::test
