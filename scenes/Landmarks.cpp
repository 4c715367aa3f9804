/*
 * Builds a landmark as a child object whose parts are merged meshes, one mesh for each colour.
 * Landmarks::build picks a shape function by name; that function passes draw a lambda that adds
 * primitives to a MeshBuilder, and draw hangs the result on a child with its material. Boxes and
 * cylinders are placed by their centre, so a part of height h standing on y sits at y + h / 2.
 */
#include "scenes/Landmarks.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/levels/LevelMeshes.h"

namespace bl {

namespace {

constexpr float kPi = 3.14159265358979f;

glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

void draw(GameObject& g, LevelMeshes& m, const std::string& name, const glm::vec3& rgb,
          const std::function<void(MeshBuilder&)>& shape, float gloss = 0.2f) {
    // The name is the mesh's key as well as the child's name, so each different shape needs its
    // own.
    auto mesh = m.mesh(name, [&] {
        MeshBuilder mb;
        shape(mb);
        return mb.build(name);
    });
    GameObject& part = g.createChild(name);
    part.addComponent<MeshRenderer>(mesh, m.material(rgb, gloss));
}

// Four curved legs meeting in a spire, braced by rings of beams, with two platforms.
void eifkle(GameObject& g, LevelMeshes& m) {
    draw(g, m, "landmark_eifkle", {0.42f, 0.33f, 0.24f}, [](MeshBuilder& mb) {
        constexpr int kLevels = 12;
        // Half the tower's width at height fraction t: 14.8 at the foot, 0.8 at the tip, narrowing
        // fastest low down.
        auto halfWidth = [](float t) { return 14.0f * std::pow(1.0f - t, 1.7f) + 0.8f; };
        const float height = 72.0f;
        for (int i = 0; i < kLevels; ++i) {
            const float t0 = float(i) / kLevels, t1 = float(i + 1) / kLevels;
            const float w0 = halfWidth(t0), w1 = halfWidth(t1);
            const float y0 = height * t0, y1 = height * t1;
            for (int c = 0; c < 4; ++c) {
                const float sx = c < 2 ? -1.0f : 1.0f, sz = c % 2 ? -1.0f : 1.0f;
                const glm::vec3 a{sx * w0, y0, sz * w0}, b{sx * w1, y1, sz * w1};
                mb.beam(a, b, 1.1f - 0.06f * i);
                // Cross braces on the faces.
                const glm::vec3 nb{-sx * w1, y1, sz * w1};
                // Only the two legs at negative x start a brace, which crosses to positive x,
                // giving one diagonal per level on each z face.
                if (c < 2) mb.beam(a, nb, 0.35f);
            }
            for (float s : {-1.0f, 1.0f}) {
                mb.beam({-w1, y1, s * w1}, {w1, y1, s * w1}, 0.4f);
                mb.beam({s * w1, y1, -w1}, {s * w1, y1, w1}, 0.4f);
            }
        }
        // The legs stand about 11.1 and 5.8 from the axis at these two heights, so decks 22 and 12
        // wide reach roughly to them.
        mb.box({22.0f, 1.2f, 22.0f}, at({0, 12.0f, 0}));
        mb.box({12.0f, 1.0f, 12.0f}, at({0, 33.0f, 0}));
        mb.cylinder(0.5f, 10.0f, 8, at({0, height + 5.0f, 0}));
    });
}

// A leaning stack of round storeys with galleries of columns, and a bell chamber on top.
void pissa(GameObject& g, LevelMeshes& m) {
    // The lean sits on a child of its own, so the landmark's own rotation stays free for placing
    // it.
    GameObject& tower = g.createChild("lean");
    tower.transform().setLocalEulerAngles({0.0f, 0.0f, -4.0f});
    draw(tower, m, "landmark_pissa", {0.93f, 0.9f, 0.82f}, [](MeshBuilder& mb) {
        constexpr int kStoreys = 7;
        const float r = 4.2f, storey = 5.2f;
        mb.cylinder(r + 0.6f, 6.0f, 28, at({0, 3.0f, 0}));
        for (int s = 0; s < kStoreys; ++s) {
            const float y = 6.0f + storey * s;
            mb.cylinder(r - 0.6f, storey, 24, at({0, y + storey * 0.5f, 0}));
            // The ring fills the storey's top half unit and the columns end under it: in the first
            // storey they span 6 to 10.7, the ring 10.7 to 11.2.
            mb.cylinder(r + 0.5f, 0.5f, 28, at({0, y + storey - 0.25f, 0}));
            for (int c = 0; c < 16; ++c) {
                const float a = 2.0f * kPi * c / 16.0f;
                mb.cylinder(0.22f, storey - 0.5f, 6,
                            at({std::cos(a) * r, y + storey * 0.5f - 0.25f, std::sin(a) * r}));
            }
        }
        const float top = 6.0f + storey * kStoreys;
        mb.cylinder(r * 0.7f, 4.0f, 24, at({0, top + 2.0f, 0}));
        mb.cylinder(r * 0.78f, 0.5f, 24, at({0, top + 4.2f, 0}));
    });
}

// A square prayer hall with a great dome on a drum, four corner domes and an arched gate.
void masjis(GameObject& g, LevelMeshes& m) {
    draw(g, m, "landmark_masjis_hall", {0.94f, 0.91f, 0.85f}, [](MeshBuilder& mb) {
        mb.box({30.0f, 12.0f, 30.0f}, at({0, 6.0f, 0}));
        mb.cylinder(10.0f, 4.0f, 32, at({0, 14.0f, 0}));
        for (float x : {-11.0f, 11.0f})
            for (float z : {-11.0f, 11.0f}) mb.cylinder(3.2f, 2.0f, 20, at({x, 13.0f, z}));
        mb.box({10.0f, 16.0f, 4.0f}, at({0, 8.0f, -16.0f}));
    });
    // A second draw, because each one takes a single colour.
    draw(g, m, "landmark_masjis_domes", {0.2f, 0.55f, 0.5f}, [](MeshBuilder& mb) {
        // Centred on the drum's top at 16, the sphere shows its upper half; the lower half is
        // hidden in the drum and hall.
        mb.sphere(10.0f, 12, 32, at({0, 16.0f, 0}));
        for (float x : {-11.0f, 11.0f})
            for (float z : {-11.0f, 11.0f}) mb.sphere(3.2f, 8, 20, at({x, 14.0f, z}));
        mb.cylinder(0.3f, 5.0f, 6, at({0, 28.0f, 0}));
        // Stands 0.4 out from the gate's face at z = -18, so the two surfaces don't coincide.
        mb.box({6.0f, 9.0f, 0.6f}, at({0, 5.0f, -18.1f}));
    });
}

// A tall tapering minaret: fluted storeys, three balconies, a small cupola.
void minar(GameObject& g, LevelMeshes& m) {
    draw(g, m, "landmark_minar", {0.72f, 0.36f, 0.24f}, [](MeshBuilder& mb) {
        constexpr int kStoreys = 5;
        float y = 0.0f;
        for (int s = 0; s < kStoreys; ++s) {
            const float r = 6.0f - 0.9f * s, h = 14.0f - 1.5f * s;
            mb.cylinder(r, h, 20, at({0, y + h * 0.5f, 0}));
            for (int f = 0; f < 12; ++f) {
                const float a = 2.0f * kPi * f / 12.0f;
                mb.cylinder(0.45f, h, 6, at({std::cos(a) * r, y + h * 0.5f, std::sin(a) * r}));
            }
            // Storeys shrink from 14 to 8 high, so the base is accumulated; after the fifth, y is
            // 55.
            y += h;
            mb.cylinder(r + 1.2f, 0.8f, 24, at({0, y, 0}));
        }
        mb.sphere(2.4f, 8, 16, at({0, y + 2.0f, 0}));
    });
}

}  // namespace

GameObject& Landmarks::build(GameObject& parent, const std::string& name) {
    GameObject& g = parent.createChild(name);
    LevelMeshes meshes;
    if (name == "eifkle") eifkle(g, meshes);
    if (name == "pissa") pissa(g, meshes);
    if (name == "masjis") masjis(g, meshes);
    if (name == "minar") minar(g, meshes);
    g.setActive(false);
    return g;
}

}  // namespace bl
