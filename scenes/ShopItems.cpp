/*
 * Holds the fixed tables of paints, flags, steering wheels and rims, and turns their first entries
 * into colours or textures on request. Counts are clamped to the table, while horns have no table
 * and are synthesized from their index alone. Textures are requested under names built from the
 * index, or from the colour for a swatch, so the same item asks for the same name each time.
 */
#include "scenes/ShopItems.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/audio/SynthSounds.h"
#include "platform/core/AssetCache.h"
#include "scenes/BusTextures.h"
#include "scenes/FlagDesign.h"

namespace bl {

namespace {

using FP = FlagDesign::Pattern;

// Nine colours, of which the default count of 8 leaves out the last. The position is the item's
// number, so reordering the table changes what an item number stands for.
const std::array<glm::vec4, 9> kPaintSet = {{{0.80f, 0.12f, 0.12f, 1},
                                             {0.95f, 0.50f, 0.08f, 1},
                                             {0.96f, 0.80f, 0.10f, 1},
                                             {0.16f, 0.62f, 0.24f, 1},
                                             {0.05f, 0.55f, 0.58f, 1},
                                             {0.12f, 0.28f, 0.72f, 1},
                                             {0.46f, 0.20f, 0.62f, 1},
                                             {0.94f, 0.94f, 0.92f, 1},
                                             {0.15f, 0.15f, 0.17f, 1}}};
// Club and depot flags of the game's own, none a country's.
const std::array<FlagDesign, 7> kFlagSet = {{
    {FP::Stripes, {{{0.05f, 0.55f, 0.52f}, {1, 1, 1}, {0.95f, 0.5f, 0.1f}}}},
    {FP::Cross, {{{0.12f, 0.5f, 0.22f}, {1, 0.85f, 0.1f}, {0.05f, 0.05f, 0.05f}}}},
    {FP::Star, {{{0.42f, 0.16f, 0.6f}, {1, 1, 1}, {0.95f, 0.75f, 0.1f}}}},
    {FP::Columns, {{{0.95f, 0.5f, 0.1f}, {1, 1, 1}, {0.42f, 0.16f, 0.6f}}}},
    {FP::Saltire, {{{0.08f, 0.08f, 0.1f}, {0.98f, 0.75f, 0.1f}, {0, 0, 0}}}},
    {FP::StarsAndStripes, {{{0.05f, 0.55f, 0.52f}, {1, 1, 1}, {0.6f, 0.08f, 0.12f}}}},
    {FP::Cross, {{{0.45f, 0.7f, 0.95f}, {1, 1, 1}, {0.8f, 0.1f, 0.12f}}}},
}};
// Describes a steering wheel as well as a rim: both are drawn from one colour and a number of
// spokes.
struct Wheel {
    glm::vec3 colour;
    int spokes;
};
// Seven entries here and in the rim table, one more than the default counts ask for.
const std::array<Wheel, 7> kSteeringSet = {{{{0.1f, 0.1f, 0.1f}, 3},
                                            {{0.45f, 0.25f, 0.1f}, 2},
                                            {{0.7f, 0.1f, 0.1f}, 4},
                                            {{0.1f, 0.3f, 0.7f}, 3},
                                            {{0.85f, 0.85f, 0.8f}, 2},
                                            {{0.9f, 0.6f, 0.1f}, 4},
                                            {{0.2f, 0.55f, 0.3f}, 3}}};
const std::array<Wheel, 7> kRimSet = {{{{0.75f, 0.75f, 0.78f}, 5},
                                       {{0.85f, 0.7f, 0.3f}, 6},
                                       {{0.2f, 0.2f, 0.22f}, 8},
                                       {{0.7f, 0.2f, 0.2f}, 10},
                                       {{0.3f, 0.5f, 0.8f}, 4},
                                       {{0.95f, 0.95f, 0.95f}, 12},
                                       {{0.55f, 0.35f, 0.6f}, 7}}};

// Clamps a requested count to 0 up to the table's size: with 7 entries, 20 gives 7 and -3 gives 0.
// The negative case must be cut off before the cast, since -3 as std::size_t would be a huge
// number and std::min would then return the whole table.
std::size_t checkedCount(int count, std::size_t size) {
    return std::min(size, static_cast<std::size_t>(std::max(count, 0)));
}

}  // namespace

std::vector<glm::vec4> ShopItems::paints(int count) {
    return {kPaintSet.begin(), kPaintSet.begin() + checkedCount(count, kPaintSet.size())};
}

// The name holds only the index, "shopflag0" to "shopflag5" at the default count, so asking for
// more flags does not rename the earlier ones.
ShopItems::Textures ShopItems::flags(int count) {
    Textures out;
    for (std::size_t i = 0; i < checkedCount(count, kFlagSet.size()); ++i)
        out.push_back(BusTextures::flag("shopflag" + std::to_string(i), kFlagSet[i]));
    return out;
}

ShopItems::Textures ShopItems::steering(int count) {
    Textures out;
    for (std::size_t i = 0; i < checkedCount(count, kSteeringSet.size()); ++i)
        out.push_back(BusTextures::steering("shopsteering" + std::to_string(i),
                                            kSteeringSet[i].colour, kSteeringSet[i].spokes));
    return out;
}

ShopItems::Textures ShopItems::rims(int count) {
    Textures out;
    for (std::size_t i = 0; i < checkedCount(count, kRimSet.size()); ++i)
        out.push_back(
            BusTextures::rim("shoprim" + std::to_string(i), kRimSet[i].colour, kRimSet[i].spokes));
    return out;
}

// Only the lower bound is clamped, as there is no table to run past; a zero or negative count
// returns an empty list.
std::vector<std::shared_ptr<AudioClip>> ShopItems::horns(int count) {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (int i = 0; i < std::max(count, 0); ++i) out.push_back(SynthSounds::horn(i));
    return out;
}

std::shared_ptr<Texture> ShopItems::swatch(const glm::vec4& colour) {
    char name[48];
    // Each channel is scaled to 255 and cut, not rounded, to two hex digits: {0.80, 0.12, 0.12, 1}
    // becomes "swatchcc1e1eff". Colours that differ by less than a step can therefore get the same
    // name and share a texture. The name is the cache key, so a channel left out of it would mix
    // up different colours.
    std::snprintf(name, sizeof name, "swatch%02x%02x%02x%02x", static_cast<int>(colour.r * 255),
                  static_cast<int>(colour.g * 255), static_cast<int>(colour.b * 255),
                  static_cast<int>(colour.a * 255));
    return AssetCache<Texture>::shared().get(name, [&] { return Texture::solid(name, colour); });
}

}  // namespace bl
