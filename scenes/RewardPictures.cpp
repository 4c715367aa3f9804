#include "scenes/RewardPictures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/AssetCache.h"
#include "platform/render/Texture.h"

namespace bl {

namespace {

constexpr int kSize = 96;

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Paints each pixel from its position in [-1, 1] on both axes (y down).
std::shared_ptr<Texture> paint(const std::string& name,
                               const std::function<Rgba(float, float)>& at) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize * 2.0f - 1.0f, v = (y + 0.5f) / kSize * 2.0f - 1.0f;
            const Rgba c = at(u, v);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return Texture::create(name, kSize, kSize, std::move(px));
}

Rgba coinPixel(float u, float v) {
    const float d = std::sqrt(u * u + v * v);
    if (d > 0.96f) return {0, 0, 0, 0};
    if (d > 0.84f) return {176, 112, 18, 255};  // the rim
    // A raised inner ring and a light from the top left.
    const bool ring = d > 0.62f && d < 0.7f;
    const float light = 0.85f + 0.25f * (-u - v) * 0.5f;
    auto ch = [&](float base) {
        return static_cast<std::uint8_t>(std::fmin(255.0f, base * light * (ring ? 0.82f : 1.0f)));
    };
    return {ch(250), ch(196), ch(52), 255};
}

Rgba giftPixel(float u, float v) {
    const float au = std::fabs(u), av = std::fabs(v);
    const float bl = std::hypot(u + 0.24f, v + 0.74f), br = std::hypot(u - 0.24f, v + 0.74f);
    if (bl < 0.2f || br < 0.2f) return {250, 210, 70, 255};  // the bow's two loops
    (void)av;
    if (au > 0.86f || v < -0.56f || v > 0.9f) return {0, 0, 0, 0};
    if (au < 0.12f || (v > -0.56f && v < -0.36f)) return {250, 210, 70, 255};  // ribbon, lid
    return {214, 58, 64, 255};
}

}  // namespace

std::shared_ptr<Texture> RewardPictures::coin() {
    return AssetCache<Texture>::shared().get("reward_coin",
                                             [] { return paint("reward_coin", coinPixel); });
}

std::shared_ptr<Texture> RewardPictures::gift() {
    return AssetCache<Texture>::shared().get("reward_gift",
                                             [] { return paint("reward_gift", giftPixel); });
}

}  // namespace bl
