/*
 * Builds a top-down map picture of an environment. The public call looks a texture up by name and,
 * on a miss, makes a deferred one that holds its own copy of the ground, roads and blocks. When
 * the pixels are wanted, each texel is turned into a world point and coloured by the first thing
 * that covers it: road, then block, then bare ground.
 */
#include "scenes/MinimapImage.h"

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/AssetCache.h"
#include "platform/render/Texture.h"
#include "scenes/levels/EnvironmentData.h"

namespace bl {

namespace {

const glm::vec3 kGround{0.42f, 0.47f, 0.4f};
const glm::vec3 kBlock{0.78f, 0.66f, 0.56f};
const glm::vec3 kRoad{0.2f, 0.21f, 0.24f};
const glm::vec3 kLine{0.9f, 0.9f, 0.85f};

// What the map shows of an environment, kept by the texture until its pixels are made.
struct Canvas {
    // Own copies, since drawing may happen after the environment passed in is gone.
    GroundData ground;
    std::vector<RoadData> roads;
    std::vector<BlockData> blocks;

    // The world point at the middle of a texel (rows from the top = north).
    glm::vec2 world(int x, int y) const {
        // With a 512 by 512 ground centred on 0, texel (0, 0) gives (-255, 255): half a texel in
        // from the west edge and, as y is flipped, from the north edge.
        const glm::vec2 min = ground.center - 0.5f * ground.size;
        const float k = 1.0f / static_cast<float>(MinimapImage::kSize);
        return {min.x + (static_cast<float>(x) + 0.5f) * k * ground.size.x,
                min.y + (1.0f - (static_cast<float>(y) + 0.5f) * k) * ground.size.y};
    }
};

float toSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    const float len2 = glm::dot(d, d);
    // Clamping t keeps the nearest point between the two ends, which rounds off road ends and
    // corners. A zero-length segment measures to a instead of dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(a + t * d - p);
}

// The road's half width and centre distance at a point, or a negative half width off it.
glm::vec2 onRoad(const RoadData& r, glm::vec2 p) {
    glm::vec2 best{-1.0f, 0.0f};
    const std::size_t n = r.points.size();
    // A closed road has one segment more, from the last point back to the first through the modulo
    // below.
    const std::size_t segments = r.closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const RoadPoint& a = r.points[i];
        const RoadPoint& b = r.points[(i + 1) % n];
        const float d = toSegment(p, {a.position.x, a.position.z}, {b.position.x, b.position.z});
        // Half of the mean of the two end widths: 8 and 12 give 5.
        const float half = 0.25f * (a.width + b.width);
        // Among the segments that cover the point the nearest wins, so the centre line stays
        // unbroken at the joints.
        if (d <= half && (best.x < 0.0f || d < best.y)) best = {half, d};
    }
    return best;
}

glm::vec3 texel(const Canvas& c, int x, int y) {
    const glm::vec2 p = c.world(x, y);
    // The first road in the list that covers the point decides, so at a crossing its surface hides
    // the centre line of a later one.
    for (const RoadData& r : c.roads)
        if (const glm::vec2 hit = onRoad(r, p); hit.x > 0.0f)
            return hit.y < 0.6f && r.centreLine ? kLine : kRoad;
    for (const BlockData& b : c.blocks)
        if (p.x >= std::min(b.from.x, b.to.x) && p.x <= std::max(b.from.x, b.to.x) &&
            p.y >= std::min(b.from.y, b.to.y) && p.y <= std::max(b.from.y, b.to.y))
            return kBlock;
    return kGround;
}

std::vector<std::uint8_t> draw(const Canvas& c) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(MinimapImage::kSize) * MinimapImage::kSize * 4);
    for (int y = 0; y < MinimapImage::kSize; ++y)
        for (int x = 0; x < MinimapImage::kSize; ++x) {
            const glm::vec3 v = texel(c, x, y) * 255.0f;
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(v.r), static_cast<std::uint8_t>(v.g),
                                     static_cast<std::uint8_t>(v.b), 255});
        }
    return rgba;
}

// Drawn when first uploaded: headless runs never show the map.
std::shared_ptr<Texture> deferredDraw(const EnvironmentData& env, const std::string& name) {
    auto t = Texture::deferred(name, MinimapImage::kSize, MinimapImage::kSize,
                               [c = Canvas{env.ground, env.roads, env.blocks}] { return draw(c); });
    t->setWrap(Texture::Wrap::Clamp);
    return t;
}

}  // namespace

std::shared_ptr<Texture> MinimapImage::of(const EnvironmentData& env, const std::string& name) {
    // The name alone is the key: two environments given the same name would share the first one's
    // map.
    return AssetCache<Texture>::shared().get(name, [&] { return deferredDraw(env, name); });
}

}  // namespace bl
