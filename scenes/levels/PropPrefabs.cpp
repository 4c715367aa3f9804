/*
 * Builds a prop in two steps: a maker chosen by prefab name from one table returns the mesh, its
 * materials and a collider size, and make() turns these into a child object with renderer and
 * collider. The mesh is cached by name, so a maker's drawing may depend only on what that name
 * holds; the prop's own colour therefore goes into a material. Materials follow the order in which
 * the sub-meshes are begun, so the two must be changed together.
 */
#include "scenes/levels/PropPrefabs.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/levels/LevelMeshes.h"

namespace bl {

namespace {

const glm::vec3 kWhite{0.93f, 0.93f, 0.9f};
const glm::vec3 kOrange{0.95f, 0.42f, 0.08f};
const glm::vec3 kRed{0.78f, 0.12f, 0.1f};
const glm::vec3 kGrey{0.55f, 0.56f, 0.58f};
const glm::vec3 kDark{0.12f, 0.13f, 0.15f};
const glm::vec3 kGlass{0.16f, 0.22f, 0.3f};

glm::mat4 at(float x, float y, float z) {
    return glm::translate(glm::mat4(1.0f), {x, y, z});
}

// Each maker draws the prefab at scale 1 and says the box its collider takes (zero: none).
struct Made {
    std::shared_ptr<Mesh> mesh;
    // One per sub-mesh, in the same order; make() takes the front one, so the list must not be
    // empty.
    std::vector<std::shared_ptr<Material>> materials;
    glm::vec3 collider{0.0f};
    // Shift of the collider's centre along z, for a solid that does not stand around its origin.
    float colliderZ = 0.0f;
};

Made cone(const PropData& p, LevelMeshes& m) {
    auto mesh = m.mesh("prop_cone", [] {
        MeshBuilder b;
        b.box({0.5f, 0.04f, 0.5f}, at(0, 0.02f, 0));
        for (int i = 0; i < 4; ++i)
            b.cylinder(0.16f - 0.03f * float(i), 0.18f, 16, at(0, 0.13f + 0.18f * float(i), 0));
        b.newSubMesh().cylinder(0.12f, 0.08f, 16, at(0, 0.4f, 0));
        return b.build("prop_cone");
    });
    return {mesh, {m.material(p.color.value_or(kOrange)), m.material(kWhite)}, {0.5f, 0.8f, 0.5f}};
}

Made barrier(const PropData& p, LevelMeshes& m) {
    auto mesh = m.mesh("prop_barrier", [] {
        MeshBuilder b;
        b.box({2.0f, 0.5f, 0.6f}, at(0, 0.25f, 0)).box({2.0f, 0.5f, 0.3f}, at(0, 0.75f, 0));
        // The stripe is 2 cm larger than the upper box in x and z, so it stands 1 cm out on each
        // side instead of lying in the same plane, where the two would flicker.
        b.newSubMesh().box({2.02f, 0.12f, 0.32f}, at(0, 0.8f, 0));
        return b.build("prop_barrier");
    });
    return {mesh, {m.material(p.color.value_or(kWhite)), m.material(kRed)}, {2.0f, 1.0f, 0.6f}};
}

// A gate: a post whose arm, the child "Arm", lies across the lane (+x) until its animator, off
// until the gate opens, swings it up. The arm has no collider: the gate zone holds the bus.
Made gatePost(const PropData& p, LevelMeshes& m) {
    auto mesh = m.mesh("prop_gatepost", [] {
        MeshBuilder b;
        b.box({0.45f, 1.3f, 0.45f}, at(0, 0.65f, 0));
        return b.build("prop_gatepost");
    });
    return {mesh, {m.material(p.color.value_or(kGrey))}, {0.45f, 1.3f, 0.45f}};
}

constexpr float kArmLength = 9.0f;
constexpr float kArmRaise = 1.5f;  // s, within the gate's 2 s hold

// The animator sits on the post but moves the child, so the track name must stay equal to the
// child's name. The clip turns the arm 80 degrees about z around its end at the post, which lifts
// the far end.
void addGateArm(GameObject& post, LevelMeshes& m) {
    GameObject& arm = post.createChild("Arm");
    arm.transform().setLocalPosition({0.0f, 1.1f, 0.0f});
    auto mesh = m.mesh("prop_gatearm", [] {
        MeshBuilder b;
        // Six pieces of 1.5 m, even ones here and odd ones in the second sub-mesh: centres at
        // 0.75, 3.75 and 6.75 m, then 2.25, 5.25 and 8.25 m.
        for (int i = 0; i < 6; i += 2)
            b.box({kArmLength / 6, 0.18f, 0.18f}, at(kArmLength / 12 * float(2 * i + 1), 0, 0));
        b.newSubMesh();
        for (int i = 1; i < 6; i += 2)
            b.box({kArmLength / 6, 0.18f, 0.18f}, at(kArmLength / 12 * float(2 * i + 1), 0, 0));
        return b.build("prop_gatearm");
    });
    arm.addComponent<MeshRenderer>(mesh, m.material(kRed))
        .setSharedMaterials({m.material(kRed), m.material(kWhite)});
    auto raise = std::make_shared<AnimationClip>("raise");
    raise->track("Arm", AnimationClip::Property::Euler,
                 {{0.0f, glm::vec3(0.0f)}, {kArmRaise, glm::vec3(0.0f, 0.0f, 80.0f)}});
    Animator& animator = post.addComponent<Animator>();
    animator.addState("raise", raise);
    animator.setEnabled(false);
}

Made parkedCar(const PropData& p, LevelMeshes& m) {
    auto mesh = m.mesh("prop_parkedcar", [] {
        MeshBuilder b;
        b.roundedBox({1.8f, 0.75f, 4.2f}, 0.15f, 2, at(0, 0.7f, 0));
        b.roundedBox({1.6f, 0.6f, 2.2f}, 0.15f, 2, at(0, 1.35f, -0.2f));
        b.newSubMesh();
        // Cylinders stand along y, so each wheel is first turned to lie along x, the axle, and
        // then moved; the product applies its right side first.
        const glm::mat4 side = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0, 0, 1});
        for (float x : {-0.8f, 0.8f})
            for (float z : {-1.35f, 1.35f}) b.cylinder(0.35f, 0.25f, 14, at(x, 0.35f, z) * side);
        b.box({1.62f, 0.45f, 2.0f}, at(0, 1.4f, -0.2f));
        return b.build("prop_parkedcar");
    });
    return {
        mesh, {m.material(p.color.value_or(kRed), 0.5f), m.material(kDark)}, {1.8f, 1.7f, 4.2f}};
}

// A building is drawn at its full size (the file's scale, metres), with a band of windows on
// every 3 m floor; equal sizes share one mesh.
Made building(const PropData& p, LevelMeshes& m) {
    // Rounds to half metres so that near sizes share a mesh: 10.3 becomes 20.6, then 21, then
    // 10.5, and the name carries the doubled 21. Collider and mesh both use the rounded size, so
    // they agree.
    const glm::vec3 s = glm::round(p.scale * 2.0f) / 2.0f;
    const std::string name = "prop_building_" + std::to_string(int(s.x * 2)) + "_" +
                             std::to_string(int(s.y * 2)) + "_" + std::to_string(int(s.z * 2));
    auto mesh = m.mesh(name, [s, name] {
        MeshBuilder b;
        b.box(s, at(0, s.y * 0.5f, 0)).box({s.x + 0.4f, 0.4f, s.z + 0.4f}, at(0, s.y, 0));
        b.newSubMesh();
        // Bands start at 1.6 m and repeat while they fit: a height of 10 gives 1.6, 4.6 and 7.6.
        // Of the two boxes per band, one stands out 3 cm on the x sides and the other on the z
        // sides, with bare wall left at the corners of a building wide enough.
        for (float y = 1.6f; y + 1.2f < s.y; y += 3.0f)
            b.box({s.x + 0.06f, 1.3f, std::max(s.z - 1.2f, 0.5f)}, at(0, y + 0.65f, 0))
                .box({std::max(s.x - 1.2f, 0.5f), 1.3f, s.z + 0.06f}, at(0, y + 0.65f, 0));
        return b.build(name);
    });
    return {mesh, {m.material(p.color.value_or(kGrey)), m.material(kGlass, 0.7f)}, s};
}

Made lampPost(const PropData& p, LevelMeshes& m) {
    auto mesh = m.mesh("prop_lamppost", [] {
        MeshBuilder b;
        b.cylinder(0.1f, 6.0f, 10, at(0, 3.0f, 0)).box({0.12f, 0.12f, 1.4f}, at(0, 5.95f, 0.65f));
        b.newSubMesh().box({0.35f, 0.15f, 0.6f}, at(0, 5.85f, 1.2f));
        return b.build("prop_lamppost");
    });
    return {mesh,
            {m.material(p.color.value_or(kDark)), m.glowing({1.0f, 0.92f, 0.7f})},
            {0.3f, 6.0f, 0.3f}};
}

Made fence(const PropData& p, LevelMeshes& m) {
    auto mesh = m.mesh("prop_fence", [] {
        MeshBuilder b;
        for (float x : {-1.2f, 0.0f, 1.2f}) b.box({0.08f, 1.2f, 0.08f}, at(x, 0.6f, 0));
        for (float y : {0.35f, 0.75f, 1.1f}) b.box({2.5f, 0.08f, 0.04f}, at(0, y, 0));
        return b.build("prop_fence");
    });
    return {
        mesh, {m.material(p.color.value_or(glm::vec3(0.35f, 0.4f, 0.38f)))}, {2.5f, 1.2f, 0.1f}};
}

// Seats rise away from the track (toward -z); the roof sits over the top rows.
Made grandstand(const PropData& p, LevelMeshes& m) {
    auto mesh = m.mesh("prop_grandstand", [] {
        MeshBuilder b;
        // Each row is a solid block from the ground up, 0.8 m taller and 1.6 m further back than
        // the last, from 0.8 m at the front to 4.8 m at the sixth. The rows reach from z 0 to
        // -9.6, which is why the collider is centred at -4.8.
        for (int i = 0; i < 6; ++i)
            b.box({30.0f, 0.8f * float(i + 1), 1.6f},
                  at(0, 0.4f * float(i + 1), -0.8f - 1.6f * float(i)));
        b.box({30.0f, 0.3f, 11.0f}, at(0, 8.0f, -4.8f));
        b.newSubMesh();
        for (float x : {-14.5f, 0.0f, 14.5f}) b.box({0.3f, 8.0f, 0.3f}, at(x, 4.0f, -9.6f));
        for (int i = 0; i < 6; ++i)
            b.box({29.0f, 0.3f, 0.4f}, at(0, 0.8f * float(i + 1) + 0.15f, -0.6f - 1.6f * float(i)));
        return b.build("prop_grandstand");
    });
    return {mesh,
            {m.material(p.color.value_or(kGrey)), m.material({0.15f, 0.35f, 0.75f})},
            {30.0f, 8.0f, 10.0f},
            -4.8f};
}

// The prop's colour tints the crown, not the trunk. The collider is 0.6 m wide, close to the
// trunk, though the crown spans 3.2 m.
Made tree(const PropData& p, LevelMeshes& m) {
    auto mesh = m.mesh("prop_tree", [] {
        MeshBuilder b;
        b.cylinder(0.2f, 2.4f, 8, at(0, 1.2f, 0));
        b.newSubMesh().sphere(1.6f, 8, 12, at(0, 3.4f, 0));
        return b.build("prop_tree");
    });
    return {mesh,
            {m.material({0.4f, 0.28f, 0.18f}),
             m.material(p.color.value_or(glm::vec3(0.2f, 0.45f, 0.2f)))},
            {0.6f, 3.0f, 0.6f}};
}

// A square of 1 x 1 m, so the file's scale is its size in metres. It lies 3 cm up to keep clear of
// the ground's plane, and the y scale multiplies that lift too.
Made paint(const PropData& p, LevelMeshes& m) {
    auto mesh = m.mesh("prop_paint", [] {
        return MeshBuilder()
            .plane({1.0f, 1.0f}, glm::vec2(1.0f), at(0, 0.03f, 0))
            .build("prop_paint");
    });
    return {mesh, {m.material(p.color.value_or(kWhite), 0.3f)}, glm::vec3(0.0f)};
}

// A strip of 8 x 2 black and white squares, 1 x 1 m before its scale.
Made checker(const PropData&, LevelMeshes& m) {
    auto mesh = m.mesh("prop_checker", [] {
        MeshBuilder b;
        // One pass per colour, because each sub-mesh takes one material: squares with i + j even
        // go in the white pass, odd ones in the dark one. At 0.035 they lie just above paint of
        // the same y scale.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) b.newSubMesh();
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 2; ++j)
                    if ((i + j) % 2 == pass)
                        b.plane({0.125f, 0.5f}, glm::vec2(1.0f),
                                at(-0.4375f + 0.125f * float(i), 0.035f, -0.25f + 0.5f * float(j)));
        }
        return b.build("prop_checker");
    });
    return {mesh, {m.material(kWhite, 0.3f), m.material(kDark, 0.3f)}, glm::vec3(0.0f)};
}

using Maker = Made (*)(const PropData&, LevelMeshes&);
struct Entry {
    std::string_view name;
    Maker make;
};
// The list of names, the check and the making all read this table, so a new prefab needs its row
// here, under the name that files use.
constexpr Entry kPrefabs[] = {
    {"cone", cone},           {"barrier", barrier},       {"gatearm", gatePost},
    {"parkedcar", parkedCar}, {"building", building},     {"lamppost", lampPost},
    {"fence", fence},         {"grandstand", grandstand}, {"tree", tree},
    {"paint", paint},         {"checker", checker},
};

}  // namespace

const std::vector<std::string_view>& PropPrefabs::names() {
    static const std::vector<std::string_view> kNames = [] {
        std::vector<std::string_view> out;
        for (const Entry& e : kPrefabs) out.push_back(e.name);
        return out;
    }();
    return kNames;
}

bool PropPrefabs::has(std::string_view prefab) {
    return std::any_of(std::begin(kPrefabs), std::end(kPrefabs),
                       [&](const Entry& e) { return e.name == prefab; });
}

GameObject& PropPrefabs::make(GameObject& parent, const PropData& prop, LevelMeshes& meshes) {
    const auto* entry = std::find_if(std::begin(kPrefabs), std::end(kPrefabs),
                                     [&](const Entry& e) { return e.name == prop.prefab; });
    GameObject& g = parent.createChild(prop.name);
    g.transform().setLocalPosition(prop.placement.position);
    g.transform().setLocalEulerAngles({0.0f, prop.placement.heading, 0.0f});
    // An unknown name leaves a bare object at its place rather than raising an error; props read
    // by LevelParts were already refused there.
    if (entry == std::end(kPrefabs)) return g;
    const Made made = entry->make(prop, meshes);
    // A building's scale is its size, already in its mesh.
    if (prop.prefab != "building") g.transform().setLocalScale(prop.scale);
    g.addComponent<MeshRenderer>(made.mesh, made.materials.front())
        .setSharedMaterials(made.materials);
    // The collider is centred at half its height, so it stands on the prop's origin: a cone's 0.8
    // m box is centred at 0.4 m.
    if (made.collider != glm::vec3(0.0f))
        g.addComponent<BoxCollider>(made.collider,
                                    glm::vec3(0.0f, made.collider.y * 0.5f, made.colliderZ));
    if (prop.prefab == "gatearm") addGateArm(g, meshes);
    return g;
}

}  // namespace bl
