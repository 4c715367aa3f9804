/*
 * Paints the garage's floor and wall textures pixel by pixel in code. Each maker appends its
 * pixels row by row to a byte buffer and hands that to a texture, and the public functions fetch
 * the result from the shared cache by name, passing the maker along for when it is needed.
 */
#include "scenes/GarageTextures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/AssetCache.h"

namespace bl {

namespace {

// Integer hash to 0..1: the same grain on every run without a random source.
float grain(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Unsigned arithmetic wraps on overflow, which the mixing relies on.
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits divided by 65535 give a value from 0 to 1, both ends included.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps out-of-range shades
// from wrapping.
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void put(std::vector<std::uint8_t>& rgba, float r, float g, float b) {
    rgba.insert(rgba.end(), {byte(r), byte(g), byte(b), 255});
}

std::shared_ptr<Texture> makeFloorTiles() {
    constexpr int kSize = 128, kTile = 64;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int tx = x / kTile, ty = y / kTile, ix = x % kTile, iy = y % kTile;
            // Two pixels on the low edges of each tile are enough, since the neighbouring tile or
            // repeat supplies the other side.
            const bool grout = ix < 2 || iy < 2;
            // Hashed from the tile's indices, so the tint is constant within a tile and differs
            // between tiles.
            const float tint =
                0.04f * grain(static_cast<std::uint32_t>(tx), static_cast<std::uint32_t>(ty), 7u);
            const float v = grout ? 0.32f
                                  : 0.56f + tint +
                                        0.05f * (grain(static_cast<std::uint32_t>(x),
                                                       static_cast<std::uint32_t>(y), 1u) -
                                                 0.5f);
            put(rgba, v, v * 1.01f, v * 1.04f);
        }
    return Texture::create("garage_floor", kSize, kSize, std::move(rgba));
}

std::shared_ptr<Texture> makeWallPanels() {
    constexpr int kSize = 64;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int rib = x % 16;
            // A 16-pixel rib has a dark groove, a highlight and a flat part. The highlight stays
            // above 1 even with grain, so it clamps to full white.
            const float shade = rib < 2 ? 0.78f : (rib < 4 ? 1.06f : 0.96f);
            const float v = shade + 0.03f * (grain(static_cast<std::uint32_t>(x),
                                                   static_cast<std::uint32_t>(y), 3u) -
                                             0.5f);
            put(rgba, v, v, v);
        }
    return Texture::create("garage_wall", kSize, kSize, std::move(rgba));
}

}  // namespace

std::shared_ptr<Texture> GarageTextures::floorTiles() {
    return AssetCache<Texture>::shared().get("garage_floor", makeFloorTiles);
}

std::shared_ptr<Texture> GarageTextures::wallPanels() {
    return AssetCache<Texture>::shared().get("garage_wall", makeWallPanels);
}

}  // namespace bl
