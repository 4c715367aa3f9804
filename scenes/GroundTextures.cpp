/*
 * Paints 64 x 64 opaque textures texel by texel from position-based hash noise. A request goes to
 * the shared cache under "ground_" plus the name, and the cache is given make to fill a missing
 * entry. make then asks texel for each colour, row by row.
 */
#include "scenes/GroundTextures.h"

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/AssetCache.h"
#include "platform/render/Texture.h"

namespace bl {

namespace {

constexpr int kSize = 64;

// A fixed hash of a texel, 0..1: the same picture on every machine.
float noise(int x, int y, std::uint32_t salt) {
    // Unsigned arithmetic wraps on overflow by definition, so the large products are well defined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

glm::vec3 texel(const std::string& kind, int x, int y) {
    // n varies per texel and m per 4 x 4 block; different salts keep the two patterns apart.
    const float n = noise(x, y, 7), m = noise(x / 4, y / 4, 11);
    if (kind == "grass") return glm::vec3(0.25f, 0.5f, 0.2f) * (0.75f + 0.35f * n + 0.15f * m);
    if (kind == "sand") return glm::vec3(0.86f, 0.76f, 0.55f) * (0.88f + 0.12f * n + 0.06f * m);
    if (kind == "tiles") {
        // Joints fall on texels 0, 16, 32 and 48; 64 is a multiple of 16, so the grid continues
        // across repeats.
        const bool joint = x % 16 == 0 || y % 16 == 0;
        const float shade = 0.8f + 0.1f * noise(x / 16, y / 16, 3);
        return joint ? glm::vec3(0.45f) : glm::vec3(0.78f, 0.72f, 0.66f) * shade;
    }
    return glm::vec3(0.5f, 0.49f, 0.47f) * (0.6f + 0.6f * n);  // gravel
}

std::shared_ptr<Texture> make(const std::string& kind) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Converting a float outside the byte's range would be undefined, so the colour is
            // clamped first.
            const glm::vec3 c = glm::clamp(texel(kind, x, y), 0.0f, 1.0f) * 255.0f;
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                     static_cast<std::uint8_t>(c.b), 255});
        }
    return Texture::create("ground_" + kind, kSize, kSize, std::move(rgba));
}

}  // namespace

std::shared_ptr<Texture> GroundTextures::get(const std::string& name) {
    return AssetCache<Texture>::shared().get("ground_" + name, [&] { return make(name); });
}

}  // namespace bl
