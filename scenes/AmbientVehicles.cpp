/*
 * Assembles the vehicles of the ambient traffic, a simple car from boxes and cylinders or a bus
 * from the garage models, and gives them the same kind of physics body. A vehicle's origin lies
 * kLaneHeight above the ground, so the visible parts and the collider are shifted down by that
 * height. The result hands back the vehicle with its tires, as plain pointers to objects the scene
 * tree owns.
 */
#include "scenes/AmbientVehicles.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/BusPrefabs.h"

namespace bl {

namespace {

constexpr float kCarMass = 1200.0f, kBusMass = 9000.0f;
constexpr float kClearance = 0.05f;  // between the collider and the ground: nothing drags

std::shared_ptr<Material> paint(const std::string& name, const glm::vec3& rgb, float gloss) {
    auto m = std::make_shared<Material>(name);
    m->setColor(glm::vec4(rgb, 1.0f));
    m->setFloat("_Glossiness", gloss);
    return m;
}

glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

// Without contact to the ground nothing would hold the body up, so gravity is off. The box's
// underside is at -0.95 from the origin: for the car's height of 1.55 the centre is at -0.175, and
// the box reaches from 0.05 to 1.6 above the ground.
void body(GameObject& g, float mass, const glm::vec3& size) {
    Rigidbody& rb = g.addComponent<Rigidbody>(mass);
    rb.setUseGravity(false);
    rb.setFreezeRotation(true);
    rb.setSleepAllowed(false);
    const float lift = AmbientVehicles::kLaneHeight - kClearance;
    g.addComponent<BoxCollider>(size, glm::vec3(0.0f, 0.5f * size.y - lift, 0.0f));
}

GameObject& tire(GameObject& car, int i, const std::shared_ptr<Material>& rubber) {
    // Even numbers are on the -X side and the first two in front: 0 and 1 are the front pair, 2
    // and 3 the rear pair.
    const float x = i % 2 ? 0.85f : -0.85f, z = i < 2 ? 1.35f : -1.35f;
    GameObject& t = car.createChild("tire" + std::to_string(i));
    // The centre ends up one radius, 0.34, above the ground, so the tire just touches it. Change
    // it together with the cylinder's radius.
    t.transform().setLocalPosition({x, 0.34f - AmbientVehicles::kLaneHeight, z});
    const glm::mat4 side = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
    t.addComponent<MeshRenderer>(MeshBuilder().cylinder(0.34f, 0.24f, 14, side).build("car_tire"),
                                 rubber);
    return t;
}

}  // namespace

AmbientVehicles::Made AmbientVehicles::car(GameObject& parent, const std::string& name,
                                           const glm::vec3& color) {
    GameObject& g = parent.createChild(name);
    const float y = -kLaneHeight;
    MeshBuilder shell;
    shell.box({1.8f, 0.7f, 4.2f}, at({0, y + 0.65f, 0}));
    // The cabin starts at 0.975 above the ground and the hull ends at 1.0, so the overlap leaves
    // no gap.
    shell.box({1.6f, 0.55f, 2.2f}, at({0, y + 1.25f, -0.2f}));
    g.createChild("body").addComponent<MeshRenderer>(shell.build("ambient_car_body"),
                                                     paint("car_paint", color, 0.6f));
    MeshBuilder glass;
    // Wider than the cabin by 0.01 on either side but shorter, so the glass shows only along the
    // sides.
    glass.box({1.62f, 0.42f, 2.0f}, at({0, y + 1.27f, -0.2f}));
    g.createChild("windows").addComponent<MeshRenderer>(
        glass.build("ambient_car_glass"), paint("car_glass", {0.15f, 0.2f, 0.28f}, 0.9f));
    body(g, kCarMass, {1.9f, 1.55f, 4.3f});
    Made made{&g, {}};
    const auto rubber = paint("car_rubber", {0.08f, 0.08f, 0.09f}, 0.1f);
    for (int i = 0; i < 4; ++i) made.tires.push_back(&tire(g, i, rubber));
    return made;
}

AmbientVehicles::Made AmbientVehicles::bus(GameObject& parent, const std::string& name, int look) {
    GameObject& g = parent.createChild(name);
    // `look` wraps round the number of models; the size below must use the same index, or the
    // collider would not fit the shell.
    GameObject& shell = BusPrefabs::build(g, look % BusPrefabs::kCount);
    shell.transform().setLocalPosition({0.0f, -kLaneHeight, 0.0f});
    // Nobody looks inside a passing bus: its interior and wheel would only cost draw work.
    for (const char* inside : {"interior", "steering"})
        if (GameObject* g = shell.findChild(inside)) g->setActive(false);
    const glm::vec3 size = BusPrefabs::bodySize(look % BusPrefabs::kCount);
    body(g, kBusMass, {size.x, size.y, size.z});
    Made made{&g, {}};
    // A shell without "wheels" gives an empty tire list, and the bus is still usable.
    if (GameObject* wheels = shell.findChild("wheels"))
        for (const auto& w : wheels->children()) made.tires.push_back(w.get());
    return made;
}

}  // namespace bl
