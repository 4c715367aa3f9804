/*
 * Draws small pictures pixel by pixel from functions of position. Each public method builds a
 * cache name and a colour function; paint runs that function over a 64 by 64 grid only when the
 * shared cache has no texture of that name. Stickers take their outline from covers and their ink
 * from a table, both picked by the same index.
 */
#include "scenes/CatalogTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/AssetCache.h"

namespace bl {

namespace {

constexpr int kSize = 64;
constexpr float kPi = 3.14159265f;

std::shared_ptr<Texture> paint(const std::string& name,
                               const std::function<glm::vec4(glm::vec2)>& at) {
    return AssetCache<Texture>::shared().get(name, [&] {
        std::vector<std::uint8_t> rgba;
        rgba.reserve(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const glm::vec4 c =
                    glm::clamp(at({(x + 0.5f) / kSize, (y + 0.5f) / kSize}), 0.0f, 1.0f);
                // Adding 0.5 rounds to the nearest byte; the clamp above keeps 1.0 at 255 instead
                // of overflowing.
                for (int k = 0; k < 4; ++k)
                    rgba.push_back(static_cast<std::uint8_t>(c[k] * 255.0f + 0.5f));
            }
        return Texture::create(name, kSize, kSize, std::move(rgba));
    });
}

// Whether a sticker's shape covers the point (-1..1 coordinates, y down).
bool covers(int index, glm::vec2 p) {
    const float r = glm::length(p);
    // Angle from straight up, growing clockwise, from -pi to pi.
    const float a = std::atan2(p.x, -p.y);
    switch (index) {
        case 0: {  // a five-pointed star
            const float sector = 2.0f * kPi / 5.0f;
            // t is 1 at a tip and 0 midway between two: straight up the radius reaches 0.85, and
            // 36 degrees further only 0.35. Adding a full turn keeps fmod's input positive.
            const float t =
                std::abs(std::fmod(a + 2.0f * kPi, sector) - sector * 0.5f) / (sector * 0.5f);
            return r < 0.35f + 0.5f * t * t;
        }
        case 1:
            return r > 0.45f && r < 0.8f;
        case 2:  // two chevrons pointing up
            return std::abs(std::fmod(p.y + std::abs(p.x) + 2.0f, 0.8f) - 0.4f) < 0.15f &&
                   std::abs(p.x) < 0.8f;
        case 3: {
            // Splits the square into 4 by 4 cells, each measured from its own centre.
            const glm::vec2 cell = glm::fract((p + 1.0f) * 2.0f) - 0.5f;
            return glm::length(cell) < 0.32f;
        }
        case 4:
            return (static_cast<int>(std::floor((p.x + 1) * 3)) +
                    static_cast<int>(std::floor((p.y + 1) * 3))) %
                       2 ==
                   0;
        case 5:  // a bolt from top right to bottom left
            // The centre line jumps from 0.15 to -0.15 at mid-height, which makes the kink.
            return std::abs(p.x + 0.45f * p.y - (p.y < 0.0f ? 0.15f : -0.15f)) < 0.16f &&
                   std::abs(p.y) < 0.85f;
        default:
            return std::abs(p.y - 0.3f * std::sin(p.x * kPi * 1.5f)) < 0.2f;
    }
}

}  // namespace

std::shared_ptr<Texture> CatalogTextures::curtain(int index, const glm::vec3& cloth) {
    // The name holds the index but not the cloth, so an index must always come with the same
    // colour.
    return paint("catalogcurtain" + std::to_string(index), [cloth](glm::vec2 uv) {
        // Pleats as soft vertical folds, a darker hem and a rod across the top.
        const float fold = 0.78f + 0.22f * std::cos(uv.x * kPi * 10.0f);
        const float hem = uv.y > 0.88f ? 0.7f : 1.0f;
        if (uv.y < 0.08f) return glm::vec4(0.55f, 0.55f, 0.58f, 1.0f);
        return glm::vec4(cloth * fold * hem, 1.0f);
    });
}

std::shared_ptr<Texture> CatalogTextures::sticker(int index) {
    static const std::array<glm::vec3, kStickers> inks = {{{0.98f, 0.75f, 0.1f},
                                                           {0.9f, 0.2f, 0.2f},
                                                           {0.2f, 0.7f, 0.3f},
                                                           {0.2f, 0.45f, 0.9f},
                                                           {0.1f, 0.1f, 0.12f},
                                                           {0.98f, 0.85f, 0.1f},
                                                           {0.1f, 0.65f, 0.7f}}};
    // An index out of range takes the nearest sticker, and its cache name too: 9 becomes 6.
    const auto i = static_cast<std::size_t>(std::clamp(index, 0, kStickers - 1));
    const glm::vec3 ink = inks[i];
    return paint("catalogsticker" + std::to_string(i), [i, ink](glm::vec2 uv) {
        const glm::vec3 paper(0.96f, 0.95f, 0.9f);
        return glm::vec4(covers(static_cast<int>(i), uv * 2.0f - 1.0f) ? ink : paper, 1.0f);
    });
}

}  // namespace bl
