/*
 * Describes each picture as a function from a point to a colour, which PixelArt::draw turns into a
 * 96 by 96 texture.
 */
#include "scenes/RewardPictures.h"

#include <cmath>

#include "scenes/PixelArt.h"

namespace bl {

namespace {

constexpr int kSize = 96;

using Rgba = PixelArt::Rgba;

Rgba coinPixel(float u, float v) {
    const float d = std::sqrt(u * u + v * v);
    if (d > 0.96f) return {0, 0, 0, 0};
    if (d > 0.84f) return {176, 112, 18, 255};  // the rim
    // A raised inner ring and a light from the top left.
    const bool ring = d > 0.62f && d < 0.7f;
    // Negative u and v are left and up: (-0.5, -0.5) gets 0.975, (0.5, 0.5) gets 0.725.
    const float light = 0.85f + 0.25f * (-u - v) * 0.5f;
    auto ch = [&](float base) {
        return static_cast<std::uint8_t>(std::fmin(255.0f, base * light * (ring ? 0.82f : 1.0f)));
    };
    return {ch(250), ch(196), ch(52), 255};
}

Rgba giftPixel(float u, float v) {
    const float au = std::fabs(u);
    const float bl = std::hypot(u + 0.24f, v + 0.74f), br = std::hypot(u - 0.24f, v + 0.74f);
    // Tested before the outline: the loops are centred at v = -0.74, above the box's edge at
    // -0.56, and would otherwise come out mostly transparent.
    if (bl < 0.2f || br < 0.2f) return {250, 210, 70, 255};  // the bow's two loops
    if (au > 0.86f || v < -0.56f || v > 0.9f) return {0, 0, 0, 0};
    if (au < 0.12f || (v > -0.56f && v < -0.36f)) return {250, 210, 70, 255};  // ribbon, lid
    return {214, 58, 64, 255};
}

}  // namespace

std::shared_ptr<Texture> RewardPictures::coin() {
    return PixelArt::draw("reward_coin", kSize, kSize, coinPixel);
}

std::shared_ptr<Texture> RewardPictures::gift() {
    return PixelArt::draw("reward_gift", kSize, kSize, giftPixel);
}

}  // namespace bl
