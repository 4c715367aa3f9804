#include "scenes/GarageShowroom.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "platform/core/AssetCache.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/BusDesign.h"
#include "scenes/BusMaterials.h"
#include "scenes/BusPrefabs.h"
#include "scenes/GarageTextures.h"

namespace bl {

namespace {

static_assert(GarageViews::kBuses == BusPrefabs::kCount);

// The hall: x from -44 to 44, z from -14 (back wall) to 32, ceiling at 9.
constexpr float kHallHalfWidth = 44.0f, kBackZ = -14.0f, kFrontZ = 32.0f, kCeiling = 9.0f;
constexpr float kHallMidZ = (kBackZ + kFrontZ) * 0.5f, kHallDepth = kFrontZ - kBackZ;

// A camera pose relative to its bus: where the eye is and what it looks at.
struct View {
    glm::vec3 eye;
    glm::vec3 target;
};

// A three-quarter front view from below the lowest roof: the mode and level panels cover the
// middle of the screen, and from above the roofline the bus read as its roof and glazing seen
// through the panels; from here the bus, its spot and the hall behind it read around them.
View garageView(const BusDesign&) {
    return {{-8.0f, 2.6f, 11.5f}, {0.0f, 1.5f, 0.0f}};
}

// Entries 0..5 of a customization list; 0 repeats the garage view.
std::array<View, GarageViews::kCustomizationViews> customizationViews(const BusDesign& d) {
    const glm::vec3 flag = d.flagAt(), wheel = d.wheelAt(0), wheelSeat = d.steeringAt();
    return {{garageView(d),
             {{-11.5f, 2.0f, 0.3f}, {0.0f, 1.5f, 0.0f}},                                 // paint
             {flag + glm::vec3(-2.6f, 2.2f, 3.6f), flag + glm::vec3(0.0f, 0.3f, 0.0f)},  // flag
             {{0.9f, 1.8f, d.frontZ() + 6.5f}, {0.0f, 1.3f, d.frontZ()}},                // horn
             {{wheelSeat.x, wheelSeat.y + 0.5f, d.cabinFrontZ() + 0.6f}, wheelSeat},     // wheel
             {wheel + glm::vec3(-2.6f, 0.5f, 1.2f), wheel}}};                            // rims
}

std::shared_ptr<Material> material(const std::string& name, const glm::vec3& color, float metallic,
                                   float glossiness) {
    auto m = std::make_shared<Material>(name);
    m->setColor(glm::vec4(color, 1.0f));
    m->setFloat("_Metallic", metallic);
    m->setFloat("_Glossiness", glossiness);
    return m;
}

std::shared_ptr<Material> lamp(const std::string& name, const glm::vec3& light) {
    auto m = material(name, light, 0.0f, 0.5f);
    m->enableKeyword("_EMISSION");
    m->setColor("_EmissionColor", glm::vec4(light, 1.0f));
    return m;
}

// The hall's shapes are the same in every build: each is made once per process, by its name.
template <class Shape>
std::shared_ptr<Mesh> hallMesh(const std::string& name, Shape&& shape) {
    return AssetCache<Mesh>::shared().get("garage_" + name, [&] { return shape().build(name); });
}

template <class Shape>
GameObject& renderer(GameObject& parent, const std::string& name, Shape&& shape,
                     std::vector<std::shared_ptr<Material>> materials) {
    GameObject& g = parent.createChild(name);
    auto& r = g.addComponent<MeshRenderer>(hallMesh(name, shape), nullptr);
    r.setSharedMaterials(std::move(materials));
    return g;
}

glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

// A vertical plane facing the hall: `yaw` turns its front from +Z.
glm::mat4 wallAt(const glm::vec3& centre, float yaw) {
    return glm::rotate(at(centre), glm::radians(yaw), glm::vec3(0, 1, 0)) *
           glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
}

MeshBuilder ceilingShape(glm::vec2 size) {
    MeshBuilder ceiling;
    ceiling.plane(
        size, glm::vec2(1.0f),
        glm::rotate(at({0.0f, kCeiling, kHallMidZ}), glm::radians(180.0f), glm::vec3(1, 0, 0)));
    ceiling.newSubMesh();
    // Lamps hang over the spots only: over the open floor in front they would sit, glaring
    // white, right behind the titles of the start view.
    for (int i = 0; i < BusPrefabs::kCount; ++i)
        for (float z : {-4.5f, 0.0f, 4.5f})
            ceiling.box({1.2f, 0.12f, 4.0f},
                        at(GarageShowroom::spotPosition(i) + glm::vec3(0.0f, kCeiling - 0.1f, z)));
    return ceiling;
}

void floorAndCeiling(GameObject& env) {
    const glm::vec2 size(2.0f * kHallHalfWidth, kHallDepth);
    auto tiles = material("garage_floor", {0.92f, 0.93f, 0.95f}, 0.0f, 0.55f);
    tiles->setMainTexture(GarageTextures::floorTiles());
    // One texture repeat is 2 x 2 tiles of 2 m.
    renderer(env, "floor",
             [&] {
                 return MeshBuilder().plane(size, size / 4.0f, at({0.0f, 0.0f, kHallMidZ}));
             },
             {tiles});
    // The sun stands in for the hall's lamps: the roof casts no shadow over the floor.
    renderer(env, "ceiling", [&] { return ceilingShape(size); },
             {material("garage_ceiling", {0.22f, 0.23f, 0.25f}, 0.0f, 0.1f),
              lamp("garage_lamp", {1.0f, 0.98f, 0.92f})})
        .getComponent<MeshRenderer>()
        ->setCastsShadows(false);
}

MeshBuilder wallShape() {
    struct Side {
        glm::vec3 centre;
        float yaw;
        float width;
    };
    const std::array<Side, 4> sides{{{{0.0f, 0.0f, kBackZ}, 0.0f, 2.0f * kHallHalfWidth},
                                     {{0.0f, 0.0f, kFrontZ}, 180.0f, 2.0f * kHallHalfWidth},
                                     {{-kHallHalfWidth, 0.0f, kHallMidZ}, 90.0f, kHallDepth},
                                     {{kHallHalfWidth, 0.0f, kHallMidZ}, -90.0f, kHallDepth}}};
    MeshBuilder mb;
    for (const Side& s : sides)
        mb.plane({s.width, kCeiling}, {s.width / 4.0f, 2.0f},
                 wallAt(s.centre + glm::vec3(0.0f, kCeiling * 0.5f, 0.0f), s.yaw));
    mb.newSubMesh();
    for (const Side& s : sides) {
        const glm::vec3 inward =
            glm::vec3(glm::rotate(glm::mat4(1.0f), glm::radians(s.yaw), glm::vec3(0, 1, 0)) *
                      glm::vec4(0, 0, 1, 0));
        mb.plane({s.width, 1.1f}, glm::vec2(1.0f),
                 wallAt(s.centre + inward * 0.02f + glm::vec3(0.0f, 0.55f, 0.0f), s.yaw));
    }
    mb.newSubMesh();
    // Steel columns between the spots and roof beams above them.
    for (int k = 0; k <= BusPrefabs::kCount; ++k) {
        const float x = (static_cast<float>(k) - 2.5f) * GarageShowroom::kSpotSpacing;
        mb.box({0.6f, kCeiling, 0.6f}, at({x, kCeiling * 0.5f, kBackZ + 0.3f}));
        mb.box({0.4f, 0.6f, kHallDepth}, at({x, kCeiling - 0.3f, kHallMidZ}));
    }
    return mb;
}

void walls(GameObject& env) {
    auto panels = material("garage_wall", {0.62f, 0.68f, 0.74f}, 0.1f, 0.3f);
    panels->setMainTexture(GarageTextures::wallPanels());
    renderer(env, "walls", wallShape,
             {panels, material("garage_skirting", {0.16f, 0.17f, 0.19f}, 0.0f, 0.2f),
              material("garage_steel", {0.9f, 0.55f, 0.1f}, 0.5f, 0.5f)})
        .getComponent<MeshRenderer>()
        ->setCastsShadows(false);
}

// A dark pad with a yellow outline and, at its front, as many squares as its number.
void spots(GameObject& env) {
    GameObject& spotsRoot = env.createChild("spots");
    auto pad = material("garage_pad", {0.12f, 0.13f, 0.16f}, 0.2f, 0.8f);
    auto line = material("garage_line", {0.95f, 0.78f, 0.1f}, 0.0f, 0.4f);
    constexpr float kHalfW = 2.9f, kHalfL = 7.2f, kLine = 0.16f;
    for (int i = 0; i < BusPrefabs::kCount; ++i) {
        const auto shape = [i] {
            MeshBuilder mb;
            mb.plane({2.0f * kHalfW, 2.0f * kHalfL}, glm::vec2(1.0f), at({0.0f, 0.004f, 0.0f}));
            mb.newSubMesh();
            for (float s : {-1.0f, 1.0f}) {
                mb.plane({kLine, 2.0f * kHalfL}, glm::vec2(1.0f), at({s * kHalfW, 0.008f, 0.0f}));
                mb.plane({2.0f * kHalfW, kLine}, glm::vec2(1.0f), at({0.0f, 0.008f, s * kHalfL}));
            }
            for (int n = 0; n <= i; ++n)
                mb.plane({0.5f, 0.5f}, glm::vec2(1.0f),
                         at({(static_cast<float>(n) - 0.5f * i) * 0.8f, 0.008f, kHalfL + 0.8f}));
            return mb;
        };
        GameObject& spot = renderer(spotsRoot, "spot" + std::to_string(i), shape, {pad, line});
        spot.transform().setLocalPosition(GarageShowroom::spotPosition(i));
    }
}

// Tyre stacks by the columns along the back wall.
void props(GameObject& env) {
    const auto shape = [] {
        MeshBuilder mb;
        for (int k = 0; k <= BusPrefabs::kCount; ++k) {
            const float x = (static_cast<float>(k) - 2.5f) * GarageShowroom::kSpotSpacing;
            for (int t = 0; t < 3 + k % 2; ++t)
                mb.cylinder(0.55f, 0.32f, 18, at({x + 1.6f, 0.17f + 0.33f * t, kBackZ + 1.2f}));
        }
        return mb;
    };
    const auto& rubber = BusMaterials::of(env.engine()).part(BusMaterials::Part::Rubber);
    renderer(env, "tyres", shape, {rubber});
}

GameObject& environment(Scene& scene) {
    GameObject& env = scene.createRoot("Enviroment");
    floorAndCeiling(env);
    walls(env);
    spots(env);
    props(env);
    GameObject& sun = env.createChild("sun");
    // From high at the front left, so the buses' fronts and left sides are lit.
    sun.transform().setEulerAngles({50.0f, 150.0f, 0.0f});
    Light& light = sun.addComponent<Light>();
    light.intensity = 0.95f;
    return env;
}

GameObject& viewObject(GameObject& parent, const std::string& name, const glm::vec3& origin,
                       const View& v) {
    GameObject& g = parent.createChild(name);
    g.transform().setPosition(origin + v.eye);
    g.transform().lookAt(origin + v.target);
    return g;
}

void views(Scene& scene, GarageViews& out) {
    GameObject& root = scene.createRoot("views");
    out.startcameraposition = viewObject(root, "startcameraposition", glm::vec3(0.0f),
                                         {{0.0f, 6.0f, 27.0f}, {0.0f, 1.5f, 0.0f}});
    GameObject& garage = root.createChild("positioncamera");
    for (int b = 0; b < BusPrefabs::kCount; ++b) {
        const BusDesign& d = BusDesign::of(b);
        const glm::vec3 origin = GarageShowroom::spotPosition(b);
        const auto ub = static_cast<std::size_t>(b);
        out.positioncamera[ub] = viewObject(garage, std::to_string(b), origin, garageView(d));
        GameObject& list =
            root.createChild("positioncameracustomizationbus" + std::to_string(b + 1));
        const auto entries = customizationViews(d);
        for (std::size_t v = 0; v < entries.size(); ++v)
            out.customization[ub][v] = viewObject(list, std::to_string(v), origin, entries[v]);
    }
}

}  // namespace

GameObject& GarageShowroom::emblem(GameObject& environment) {
    // The disc spins about the vertical; its radius clears the back wall with room to spare.
    constexpr float kRadius = 1.4f;
    const glm::mat4 facing = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0});
    const auto shape = [&] {
        MeshBuilder mb;
        mb.cylinder(kRadius, 0.14f, 32, facing).newSubMesh();
        mb.cylinder(kRadius * 0.62f, 0.18f, 32, facing);
        return mb;
    };
    GameObject& g = renderer(environment, "emblem", shape,
                             {material("garage_emblem_rim", {0.85f, 0.62f, 0.16f}, 0.8f, 0.6f),
                              material("garage_emblem_face", {0.08f, 0.2f, 0.45f}, 0.2f, 0.5f)});
    g.transform().setPosition(spotPosition(2) + glm::vec3(0.0f, 6.3f, kBackZ + 2.0f * kRadius));
    return g;
}

glm::vec3 GarageShowroom::spotPosition(int index) {
    return {(static_cast<float>(index) - 2.0f) * kSpotSpacing, 0.0f, 0.0f};
}

GarageViews GarageShowroom::build(Scene& scene) {
    // The buses' colliders need a physics world to join.
    PhysicsWorld::install(scene.engine());
    GarageViews out;
    out.environment = environment(scene);

    GameObject& buses = scene.createRoot("buse");
    out.buses = buses;
    for (int b = 0; b < BusPrefabs::kCount; ++b) {
        GameObject& bus = BusPrefabs::build(buses, b);
        bus.transform().setLocalPosition(spotPosition(b));
        const glm::vec3 size = BusPrefabs::bodySize(b);
        bus.addComponent<BoxCollider>(size, glm::vec3(0.0f, size.y * 0.5f, 0.0f));
        out.bus[static_cast<std::size_t>(b)] = bus;
    }

    views(scene, out);
    GameObject& camera = scene.createRoot("camera");
    const Transform& start = out.startcameraposition->transform();
    camera.transform().setPositionAndRotation(start.position(), start.rotation());
    Camera& cam = camera.addComponent<Camera>();
    cam.setFieldOfView(kCameraFieldOfView);
    cam.setClipPlanes(0.1f, 200.0f);
    cam.setBackgroundColor({0.08f, 0.09f, 0.1f, 1.0f});
    out.camera = camera;
    return out;
}

}  // namespace bl
