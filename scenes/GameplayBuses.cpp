#include "scenes/GameplayBuses.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "level/PLAYER.h"
#include "level/playercontrol.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/BusDesign.h"
#include "scenes/BusDoor.h"
#include "scenes/BusPrefabs.h"
#include "scenes/BusStopRig.h"
#include "scenes/ConfettiBurst.h"
#include "scenes/EngineButton.h"

namespace bl {

namespace {

std::shared_ptr<Material> flat(const std::string& name, const glm::vec4& rgba) {
    auto m = std::make_shared<Material>(name);
    m->setColor(rgba);
    return m;
}

glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

// Where the body's ground centre sits in the vehicle's space.
glm::vec3 bodyOrigin(GameObject& body) {
    return body.transform().localPosition();
}

// The wash's zones react to the dirt and the foam themselves: a tagged trigger box on a
// kinematic body of its own that rides with the bus, so the bus's own zone reactions (finish,
// failure, coins) still see one collider.
void washSensor(GameObject& g, const char* tag) {
    g.setTag(tag);
    g.addComponent<Rigidbody>(1.0f, true);
    g.addComponent<BoxCollider>(glm::vec3(0.8f, 0.4f, 0.8f), glm::vec3(0.0f), true);
}

void washCamera(GameObject& bus, const BusDesign& d, const glm::vec3& origin) {
    GameObject& g = BusPrefabs::addHook(bus, "Camerawash");
    // From the front right, low, as if standing in the wash bay.
    g.transform().setLocalPosition(origin + glm::vec3(d.width + 4.5f, 2.2f, d.frontZ() + 5.0f));
    g.transform().lookAt(bus.transform().transformPoint(origin + glm::vec3(0, 1.4f, 0)));
    Camera& cam = g.addComponent<Camera>();
    cam.setFieldOfView(55.0f);
    cam.setClipPlanes(0.2f, 400.0f);
    cam.setDepth(GameplayBuses::kWashCameraDepth);
}

// A burst over the roof when a course is finished; it plays each time the hook is shown.
void confetti(GameObject& bus, const BusDesign& d, const glm::vec3& origin) {
    GameObject& g = BusPrefabs::addHook(bus, "Confetti");
    g.transform().setLocalPosition(origin + glm::vec3(0.0f, d.height + 1.0f, 0.0f));
    g.addComponent<ParticleSystem>(ConfettiBurst::settings());
}

// Foam on the roof and down the sides.
void bubble(GameObject& bus, const BusDesign& d, const glm::vec3& origin) {
    GameObject& g = BusPrefabs::addHook(bus, "bubble");
    MeshBuilder mb;
    for (int i = 0; i < 9; ++i) {
        const float z = d.rearZ() + d.length * (0.08f + 0.105f * static_cast<float>(i));
        const float side = (i % 2 ? 1.0f : -1.0f) * (d.halfWidth() + 0.05f);
        mb.sphere(0.55f + 0.1f * static_cast<float>(i % 3), 6, 10,
                  at(origin + glm::vec3(0.0f, d.height + 0.15f, z)));
        mb.sphere(0.22f, 6, 10, at(origin + glm::vec3(side, d.floorY + 0.5f, z)));
    }
    // Hidden until the wash's foam zone shows it.
    g.addComponent<MeshRenderer>(mb.build("bubble"), flat("foam", {0.96f, 0.97f, 1.0f, 1.0f}))
        .setEnabled(false);
    washSensor(g, "bubble");
}

// Mud splashed along the lower body behind the wheels.
void mudd(GameObject& bus, const BusDesign& d, const glm::vec3& origin) {
    GameObject& g = BusPrefabs::addHook(bus, "mudd");
    MeshBuilder mb;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 6; ++i) {
            const float z = d.rearZ() + d.length * (0.1f + 0.15f * static_cast<float>(i));
            const float h = 0.35f + 0.12f * static_cast<float>((i * 7) % 3);
            mb.box({0.04f, h, d.length * 0.11f},
                   at(origin + glm::vec3(side * (d.halfWidth() + 0.03f), d.floorY + h * 0.5f, z)));
        }
    g.addComponent<MeshRenderer>(mb.build("mudd"), flat("mud", {0.33f, 0.24f, 0.13f, 1.0f}));
    washSensor(g, "mud");
}

// Seated figures behind the side windows: a torso and a head each.
void passengers(GameObject& bus, const BusDesign& d, const glm::vec3& origin, const char* name,
                float side, const glm::vec4& shirt) {
    GameObject& g = BusPrefabs::addHook(bus, name);
    MeshBuilder body, heads;
    const float seat = d.cabinFloorY() + 0.45f;
    for (int i = 0; i < 4; ++i) {
        const float z = d.rearZ() + d.length * (0.2f + 0.17f * static_cast<float>(i));
        const glm::vec3 p = origin + glm::vec3(side * (d.halfWidth() - 0.55f), seat, z);
        body.box({0.45f, 0.7f, 0.3f}, at(p + glm::vec3(0, 0.35f, 0)));
        heads.sphere(0.16f, 6, 10, at(p + glm::vec3(0, 0.9f, 0)));
    }
    GameObject& torsos = g.createChild("bodies");
    torsos.addComponent<MeshRenderer>(body.build(std::string(name) + "_bodies"),
                                      flat(std::string(name) + "_shirt", shirt));
    GameObject& faces = g.createChild("heads");
    faces.addComponent<MeshRenderer>(heads.build(std::string(name) + "_heads"),
                                     flat("skin", {0.86f, 0.67f, 0.52f, 1.0f}));
}

}  // namespace

GameObject& GameplayBuses::buildBus(GameObject& parent, int index) {
    GameObject& bus = parent.createChild("playerbus" + std::to_string(index));
    bus.setTag("Player");
    // The body it wears comes first: the stops find the door under the bus's first child.
    GameObject& look = BusPrefabs::mountOnVehicle(bus, index);
    VehicleController& vc = VehicleController::addTo(bus);
    EngineButton::followManager(vc);
    // Zones see the chassis collider enter: it carries the bus's tag too.
    if (GameObject* chassis = bus.findChild("Chassis")) chassis->setTag("Player");
    const std::string wheels = look.name() + "/wheels/wheel";
    vc.wheelPaths = {wheels + "0", wheels + "1", wheels + "2", wheels + "3"};
    bus.addComponent<playercontrol>();
    bus.addComponent<PLAYER>();
    const BusDesign& d = BusDesign::of(index);
    const glm::vec3 origin = bodyOrigin(look);
    BusDoor::build(look, d);
    washCamera(bus, d, origin);
    confetti(bus, d, origin);
    bubble(bus, d, origin);
    mudd(bus, d, origin);
    passengers(bus, d, origin, "PASSENGER", -1.0f, {0.8f, 0.25f, 0.2f, 1.0f});
    passengers(bus, d, origin, "PASSENGER1", 1.0f, {0.2f, 0.4f, 0.8f, 1.0f});
    BusStopRig::build(bus, d, origin);
    bus.setActive(false);
    return bus;
}

GameplayBuses::Made GameplayBuses::build(Scene& scene) {
    Made out;
    GameObject& parent = scene.createRoot("busparent");
    // Shown with the environment at level start, together with the bus the manager picks.
    parent.setActive(false);
    out.busparent = parent;
    for (int b = 0; b < kCount; ++b) {
        GameObject& bus = buildBus(parent, b);
        out.bus[static_cast<std::size_t>(b)] = bus;
        out.bodypart[static_cast<std::size_t>(b)] =
            bus.findPath("bus" + std::to_string(b) + "/body");
    }
    return out;
}

}  // namespace bl
