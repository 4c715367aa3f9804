/*
 * Checks that a deferred Texture calls its pixel maker as late as possible and at most once. A
 * counter inside the maker shows when it runs, while size and version can be read without
 * triggering it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/render/Texture.h"

namespace bl::test {

namespace {

TEST(TextureTest, DeferredPixelsAreMadeOnceAtTheFirstReadAndNeverWhenReplacedFirst) {
    int made = 0;
    const auto make = [&made] {
        ++made;
        return std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8};
    };
    auto t = Texture::deferred("map", 2, 1, make);
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->height(), 1);
    const std::uint64_t version = t->version();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(t->pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(t->pixels().size(), 8u);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(t->version(), version);  // the same image, made late: nothing to upload again

    auto replaced = Texture::deferred("map2", 2, 1, make);
    // Replacing the pixels also replaces the size and discards the pending maker, so the later
    // read leaves the counter at 1.
    replaced->setPixels(1, 1, {9, 9, 9, 9});
    EXPECT_EQ(replaced->pixels(), (std::vector<std::uint8_t>{9, 9, 9, 9}));
    EXPECT_EQ(made, 1);
}

TEST(TextureTest, ADeferredImageOfTheWrongSizeIsAnErrorWhenMade) {
    // A 2 by 2 image needs 16 bytes at four per pixel, but the maker returns 4. Creation succeeds;
    // the mismatch surfaces at the first read.
    auto t = Texture::deferred("short", 2, 2, [] { return std::vector<std::uint8_t>(4, 0); });
    EXPECT_THROW(t->pixels(), std::invalid_argument);
}

}  // namespace

}  // namespace bl::test
