/*
 * Makes the generated parts of a place under a root object: the ground, the block buildings, the
 * skyline with land below it, and the sun. Whatever varies comes from `noise`, a pure function of
 * seed and index, so no state passes from one call to the next. Each varying quantity draws with
 * its own seed offset, so heights, angles and colours do not move together. Mesh names are spelled
 * from the values that shape the vertices, while colour goes into the material.
 */
#include "scenes/levels/EnvironmentDressing.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/levels/EnvironmentData.h"
#include "scenes/levels/LevelMeshes.h"
#include "scenes/levels/PropPrefabs.h"

namespace bl {

namespace {

constexpr float kPi = 3.14159265358979f;

// Grass is the fallthrough, so a surface added to the names the environment reader accepts is
// drawn as grass until it gets a line here.
glm::vec3 surfaceColor(const std::string& surface) {
    if (surface == "asphalt") return {0.27f, 0.28f, 0.3f};
    if (surface == "concrete") return {0.62f, 0.62f, 0.6f};
    if (surface == "sand") return {0.76f, 0.68f, 0.5f};
    return {0.34f, 0.5f, 0.26f};
}

}  // namespace

float EnvironmentDressing::noise(int seed, int index) {
    // splitmix64: well spread bits from two small numbers.
    std::uint64_t z =
        (std::uint64_t(std::uint32_t(seed)) << 32 | std::uint32_t(index)) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Keeps the top 24 bits and divides by 2^24. A float holds each such value exactly, so the
    // result can be 0 but never reaches 1; converting all 64 bits could round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void EnvironmentDressing::ground(const EnvironmentData& env, GameObject& root, LevelMeshes& m) {
    GameObject& g = root.createChild("Ground");
    g.transform().setLocalPosition({env.ground.center.x, 0.0f, env.ground.center.y});
    // Its top face is y = 0, where every level's road and zones stand.
    g.addComponent<BoxCollider>(glm::vec3(env.ground.size.x, 2.0f, env.ground.size.y),
                                glm::vec3(0.0f, -1.0f, 0.0f));
    const glm::vec2 size = env.ground.size;
    // The centre is left out of the name because the transform carries it: the vertices depend on
    // the size alone.
    const std::string name = "ground_" + std::to_string(size.x) + "_" + std::to_string(size.y);
    g.addComponent<MeshRenderer>(
        m.mesh(name, [&] { return MeshBuilder::makePlane(size, size / 4.0f); }),
        m.material(surfaceColor(env.ground.surface), 0.05f));
}

void EnvironmentDressing::blocks(const EnvironmentData& env, GameObject& root, LevelMeshes& m) {
    if (env.blocks.empty()) return;
    GameObject& group = root.createChild("Buildings");
    int made = 0;
    for (const BlockData& b : env.blocks) {
        const glm::vec2 lo = glm::min(b.from, b.to), hi = glm::max(b.from, b.to);
        // The corners may come in either order, hence the min and max. From (0, 0) to (40, 20)
        // with 4 by 2 lots, a lot is 10 by 10, a footprint 8.5 by 8.5, and the centres run from
        // (5, 5) to (35, 15).
        const glm::vec2 lot = (hi - lo) / glm::vec2(b.lots);
        for (int i = 0; i < b.lots.x; ++i)
            for (int j = 0; j < b.lots.y; ++j) {
                // One index per lot for the noise. It is unique while j stays below 100, which the
                // reader's limit of 50 lots a side ensures.
                const int k = i * 100 + j;
                PropData p;
                p.prefab = "building";
                p.name = "building" + std::to_string(made++);
                const float h = b.minHeight + (b.maxHeight - b.minHeight) * noise(b.seed, k);
                // A little space between neighbours, so each reads as a house of its own.
                const glm::vec2 foot = glm::max(lot - glm::vec2(1.5f), glm::vec2(3.0f));
                p.scale = {foot.x, std::round(h), foot.y};
                const glm::vec2 c = lo + lot * (glm::vec2(float(i), float(j)) + 0.5f);
                p.placement.position = {c.x, 0.0f, c.y};
                // The product can round up to the number of colours, so the index is held to the
                // last one. That needs at least one colour, as the reader demands: with none,
                // `size() - 1` would wrap around.
                const auto pick =
                    static_cast<std::size_t>(noise(b.seed + 7, k) * float(b.colors.size()));
                p.color = b.colors[std::min(pick, b.colors.size() - 1)];
                PropPrefabs::make(group, p, m);
            }
    }
}

void EnvironmentDressing::skyline(const EnvironmentData& env, GameObject& root, LevelMeshes& m) {
    const SkylineData& s = env.skyline;
    if (s.count <= 0) return;
    // The ground's centre belongs in this name, unlike the ground's own: `skylineMesh` bakes it
    // into the vertices and the Skyline object is not moved. A new value used there must join the
    // name too.
    const std::string name = "skyline_" + std::to_string(s.seed) + "_" + std::to_string(s.count) +
                             "_" + std::to_string(s.radius) + "_" + std::to_string(s.minHeight) +
                             "_" + std::to_string(s.maxHeight) + "_" +
                             std::to_string(env.ground.center.x) + "_" +
                             std::to_string(env.ground.center.y);
    auto mesh = m.mesh(name, [&] { return skylineMesh(env); });
    root.createChild("Skyline").addComponent<MeshRenderer>(mesh, m.material(s.color, 0.0f));
    outskirts(env, root, m);
}

// The skyline stands beyond the playable ground: without land under it, sky shows between the
// ground's edge and the far buildings, and they seem to float.
void EnvironmentDressing::outskirts(const EnvironmentData& env, GameObject& root, LevelMeshes& m) {
    // Box centres reach 1.15 times the radius, so 1.4 leaves land beyond them. A radius of 300
    // gives a side of 840: land out to 420, box centres out to 345.
    const float side = 2.0f * env.skyline.radius * 1.4f;
    GameObject& g = root.createChild("Outskirts");
    // Low enough under the ground's top that the two never fight over depth far away.
    g.transform().setLocalPosition({env.ground.center.x, -0.3f, env.ground.center.y});
    auto& r = g.addComponent<MeshRenderer>(
        m.mesh("outskirts_" + std::to_string(side),
               [&] {
                   return MeshBuilder::makePlane({side, side}, {side / 4.0f, side / 4.0f});
               }),
        m.material(surfaceColor(env.ground.surface), 0.05f));
    r.setCastsShadows(false);
}

std::shared_ptr<Mesh> EnvironmentDressing::skylineMesh(const EnvironmentData& env) {
    const SkylineData& s = env.skyline;
    MeshBuilder b;
    for (int i = 0; i < s.count; ++i) {
        // Each box stays in the first 60% of its own slice of the circle, so the order around it
        // holds. With 36 boxes a slice is 10 degrees, and box 3 stands between 30 and 36. The
        // count is above 0 here, as `skyline` returns early otherwise.
        const float a = 2.0f * kPi * (float(i) + noise(s.seed, i) * 0.6f) / float(s.count);
        const float r = s.radius * (1.0f + 0.15f * noise(s.seed + 1, i));
        const float h = s.minHeight + (s.maxHeight - s.minHeight) * noise(s.seed + 2, i);
        const float w = 12.0f + 18.0f * noise(s.seed + 3, i);
        const glm::vec3 at(env.ground.center.x + r * std::sin(a), h * 0.5f,
                           env.ground.center.y + r * std::cos(a));
        // Turning by the same angle that placed the box points its z side straight out from the
        // centre. The centre at half the height puts its foot on y = 0.
        b.box({w, h, w}, glm::rotate(glm::translate(glm::mat4(1.0f), at), a, {0, 1, 0}));
    }
    return b.build("skyline");
}

void EnvironmentDressing::sun(const EnvironmentData& env, GameObject& root) {
    GameObject& sun = root.createChild("Sun");
    sun.transform().setLocalEulerAngles({env.lighting.sunPitch, env.lighting.sunYaw, 0.0f});
    Light& light = sun.addComponent<Light>();
    light.color = env.lighting.sunColor;
    light.intensity = env.lighting.sunIntensity;
}

}  // namespace bl
