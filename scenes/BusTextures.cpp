#include "scenes/BusTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/AssetCache.h"

namespace bl {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kDiscSize = 64;

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Fills an image from a colour function of the pixel centre in 0..1 coordinates.
std::shared_ptr<Texture> image(const std::string& name, int w, int h,
                               const std::function<glm::vec4(glm::vec2)>& at) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const glm::vec4 c = at({(x + 0.5f) / w, (y + 0.5f) / h});
            for (int k = 0; k < 4; ++k) rgba.push_back(byte(c[k]));
        }
    return Texture::create(name, w, h, std::move(rgba));
}

// The image `name` of the process, painted the first time it is asked for.
std::shared_ptr<Texture> paint(const std::string& name, int w, int h,
                               const std::function<glm::vec4(glm::vec2)>& at) {
    return AssetCache<Texture>::shared().get(name, [&] { return image(name, w, h, at); });
}

// Distance from the disc centre (0..1 at the rim) and the angle in radians.
glm::vec2 polar(glm::vec2 uv) {
    const glm::vec2 p = uv * 2.0f - 1.0f;
    return {glm::length(p), std::atan2(p.y, p.x)};
}

// True within `halfWidth` radians of one of `count` evenly spaced spokes.
bool onSpoke(float angle, int count, float offset, float halfWidth) {
    const float step = 2.0f * kPi / static_cast<float>(count);
    const float a = std::fmod(angle - offset + 4.0f * kPi + step * 0.5f, step) - step * 0.5f;
    return std::abs(a) < halfWidth;
}

}  // namespace

std::shared_ptr<Texture> BusTextures::flag(const std::string& name,
                                           const std::array<glm::vec3, 3>& stripes) {
    return flag(name, FlagDesign{FlagDesign::Pattern::Stripes, stripes});
}

std::shared_ptr<Texture> BusTextures::flag(const std::string& name, const FlagDesign& design) {
    // 3:2 and fine enough for a star to read in the shop's tiles.
    return paint(name, 96, 64, [&](glm::vec2 uv) {
        // A slight shade towards the fly end reads as cloth.
        const float shade = 1.0f - 0.12f * uv.x;
        return glm::vec4(design.colourAt(uv) * shade, 1.0f);
    });
}

std::shared_ptr<Texture> BusTextures::rim(const std::string& name, const glm::vec3& metal,
                                          int spokes) {
    const glm::vec3 gap(0.05f, 0.05f, 0.06f);
    return paint(name, kDiscSize, kDiscSize, [&](glm::vec2 uv) {
        const glm::vec2 p = polar(uv);
        const bool solid = p.x < 0.3f || p.x > 0.82f || onSpoke(p.y, spokes, 0.0f, 0.22f);
        const float rimShade = (p.x > 0.82f && p.x < 0.9f) ? 0.75f : 1.0f;
        return glm::vec4(solid ? metal * rimShade : gap, 1.0f);
    });
}

std::shared_ptr<Texture> BusTextures::steering(const std::string& name, const glm::vec3& grip,
                                               int spokes) {
    const glm::vec3 hub(0.18f, 0.18f, 0.2f);
    return paint(name, kDiscSize, kDiscSize, [&](glm::vec2 uv) {
        const glm::vec2 p = polar(uv);
        if (p.x > 0.98f) return glm::vec4(0.0f);
        if (p.x > 0.78f) return glm::vec4(grip, 1.0f);
        if (p.x < 0.28f) return glm::vec4(hub, 1.0f);
        // Three spokes: left, right and down; two: left and right; four: a cross.
        const float offset = spokes == 3 ? -kPi * 0.5f : 0.0f;
        if (onSpoke(p.y, std::clamp(spokes, 2, 4), offset, 0.16f))
            return glm::vec4(hub * 1.3f, 1.0f);
        return glm::vec4(0.0f);
    });
}

std::shared_ptr<Texture> BusTextures::mud(const std::string& name) {
    return paint(name, 64, 64, [](glm::vec2 uv) {
        // Overlapping blobs from a fixed lattice, so every run gets the same splashes.
        const float wave = std::sin(uv.x * 37.0f) * std::sin(uv.y * 23.0f + uv.x * 11.0f);
        const float splash = std::clamp(wave * 0.5f + uv.y * 0.9f - 0.2f, 0.0f, 1.0f);
        return glm::vec4(0.36f, 0.26f, 0.15f, splash);
    });
}

}  // namespace bl
