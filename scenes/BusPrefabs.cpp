/*
 * Assembles a bus as a tree of objects, pairing meshes from BusMeshes with materials from
 * BusMaterials at places read from BusDesign. Both build and the registered templates go through
 * fill, so a bus has the same children either way. mountOnVehicle builds one under a vehicle and
 * shifts it to suit the vehicle's origin, and addHook adds the empty, hidden children that stops
 * fill later.
 */
#include "scenes/BusPrefabs.h"

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/BusDesign.h"
#include "scenes/BusMaterials.h"
#include "scenes/BusMeshes.h"

namespace bl {

namespace {

using Materials = std::vector<std::shared_ptr<Material>>;

// `materials` holds one entry per sub-mesh, in the mesh's own order, and `at` is relative to the
// parent.
GameObject& part(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                 Materials materials, const glm::vec3& at = glm::vec3(0.0f)) {
    GameObject& g = parent.createChild(name);
    g.transform().setLocalPosition(at);
    auto& r = g.addComponent<MeshRenderer>(std::move(mesh), nullptr);
    r.setSharedMaterials(std::move(materials));
    return g;
}

}  // namespace

GameObject& BusPrefabs::build(GameObject& parent, int index) {
    BusDesign::of(index);  // checks the index before anything is created
    GameObject& bus = parent.createChild("bus" + std::to_string(index));
    fill(bus, index);
    return bus;
}

void BusPrefabs::registerTemplates(Engine& engine) {
    // Installed now, at start-up: adding a system later, from inside a system's callback (a UI
    // click that makes a bus), would change the engine's system list while it is walked.
    BusMaterials::of(engine);
    for (int i = 0; i < kCount; ++i)
        engine.registerPrefab("bus" + std::to_string(i), [i](GameObject& root) { fill(root, i); });
}

const char* BusPrefabs::displayName(int index) {
    return BusDesign::of(index).displayName;
}

glm::vec3 BusPrefabs::bodySize(int index) {
    const BusDesign& d = BusDesign::of(index);
    return {d.width, d.height, d.length};
}

GameObject& BusPrefabs::addHook(GameObject& bus, const std::string& name) {
    // A hook that exists is returned as it is, active or not, so several callers can share one by
    // name.
    if (GameObject* existing = bus.findChild(name)) return *existing;
    GameObject& hook = bus.createChild(name);
    hook.setActive(false);
    return hook;
}

void BusPrefabs::fill(GameObject& bus, int index) {
    const BusDesign& d = BusDesign::of(index);
    const BusMaterials& m = BusMaterials::of(bus.engine());
    using P = BusMaterials::Part;
    const BusMeshes mesh = BusMeshes::of(index);

    GameObject& body = part(bus, "body", mesh.body,
                            {m.paint(index), m.accent(index), m.part(P::Chrome), m.part(P::Trim)});
    // The door mesh has its hinge at its origin, so it is placed at the front edge of the opening,
    // just outside the wall. Turning this object about Y swings the door.
    part(body, "Door", mesh.door, {m.paint(index), m.part(P::Glass)},
         {d.halfWidth() + 0.015f, d.floorY + 0.03f, d.doorFrontZ()});
    part(bus, "windows", mesh.windows, {m.part(P::Glass)});
    GameObject& wheels = bus.createChild("wheels");
    for (int w = 0; w < d.wheelCount(); ++w)
        part(wheels, "wheel" + std::to_string(w), mesh.wheel,
             {m.part(P::Rubber), m.rims(index), m.part(P::Chrome)}, d.wheelAt(w));
    part(bus, "lights", mesh.lights,
         {m.part(P::HeadLight), m.part(P::TailLight), m.part(P::Amber)});
    part(bus, "interior", mesh.interior, {m.part(P::Cabin), m.seats(index)});
    GameObject& steering =
        part(bus, "steering", mesh.steering, {m.steering(index), m.part(P::Trim)}, d.steeringAt());
    // The wheel mesh faces straight up; this tilts it about X.
    steering.transform().setLocalEulerAngles({d.steeringTilt(), 0.0f, 0.0f});
    part(bus, "flag", mesh.flag, {m.flag(index), m.part(P::Chrome)}, d.flagAt());
}

GameObject& BusPrefabs::mountOnVehicle(GameObject& vehicle, int index) {
    // The vehicle's axles are centred this far ahead of its origin.
    constexpr float kWheelMountMidZ = 0.45f;
    GameObject& body = build(vehicle, index);
    const BusDesign& d = BusDesign::of(index);
    // Midpoint of the first and last axle; one in between is ignored. Axles at 3.0 and -2.5 give
    // 0.25, so the body moves 0.2 forward and the midpoint lands at 0.45.
    const float axleMid = (d.axles[0] + d.axles[static_cast<std::size_t>(d.axleCount - 1)]) * 0.5f;
    // The vehicle's origin rides above the ground, so the body goes down by that height to bring
    // its own y = 0 to the road.
    body.transform().setLocalPosition({0.0f, -kVehicleRestHeight, kWheelMountMidZ - axleMid});
    return body;
}

}  // namespace bl
