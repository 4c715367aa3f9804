#include "scenes/ProvingGround.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/FuelStation.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/OpponentDriver.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl {

namespace {

constexpr float kPi = 3.14159265f;

GameObject& staticBox(Scene& s, const std::string& name, const glm::vec3& at, const glm::vec3& size,
                      const glm::vec3& euler = glm::vec3(0)) {
    GameObject& g = s.createRoot(name);
    g.transform().setPositionAndRotation(at, Transform::fromEuler(euler));
    g.addComponent<BoxCollider>(size);
    return g;
}

GameObject& zone(Scene& s, const std::string& name, const std::string& tag, const glm::vec3& at,
                 const glm::vec3& size) {
    GameObject& g = s.createRoot(name);
    g.setTag(tag);
    g.transform().setPosition(at);
    g.addComponent<BoxCollider>(size, glm::vec3(0), true);
    return g;
}

// A rounded rectangle: straights along z at x = 20 (northbound) and x = 70 (southbound),
// joined by half circles of radius 25.
GameObject& loopRoad(Scene& s) {
    GameObject& loop = s.createRoot("Loop");
    int n = 0;
    auto add = [&](float x, float z) {
        loop.createChild("WP" + std::to_string(n++)).transform().setPosition({x, 0.5f, z});
    };
    for (float z = -60.0f; z < 60.0f; z += 10.0f) add(20.0f, z);
    for (int i = 0; i < 12; ++i) {
        const float a = kPi - kPi * static_cast<float>(i) / 12.0f;
        add(45.0f + 25.0f * std::cos(a), 60.0f + 25.0f * std::sin(a));
    }
    for (float z = 60.0f; z > -60.0f; z -= 10.0f) add(70.0f, z);
    for (int i = 0; i < 12; ++i) {
        const float a = -kPi * static_cast<float>(i) / 12.0f;
        add(45.0f + 25.0f * std::cos(a), -60.0f + 25.0f * std::sin(a));
    }
    return loop;
}

// A quarter or half circle of road points around `centre`, from heading `from` to `to` (degrees,
// the runtime's yaw: 0 is +z, 90 is +x), every 15 degrees.
void arc(std::vector<PathPoint>& out, glm::vec2 centre, float radius, float from, float to) {
    const int steps = static_cast<int>(std::abs(to - from) / 15.0f);
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(from + (to - from) * static_cast<float>(i) / steps);
        out.push_back({{centre.x + radius * std::sin(a), 0.0f, centre.y + radius * std::cos(a)},
                       ProvingGround::kRoadWidth});
    }
}

VehicleController& bus(Scene& s, const std::string& name, const std::string& tag,
                       const glm::vec3& at, float maxspeed) {
    GameObject& g = s.createRoot(name);
    g.setTag(tag);
    g.transform().setPosition(at);
    VehicleController& vc = VehicleController::addTo(g);
    vc.maxspeed = maxspeed;
    return vc;
}

}  // namespace

std::vector<PathPoint> ProvingGround::road() {
    const float w = kRoadWidth;
    // Up the runway to a right-angle corner, a short straight, a gentle curve of 30 m, down the
    // far side and round a half circle back.
    std::vector<PathPoint> out{{{-60, 0, -170}, w}, {{-60, 0, 150}, w}};
    arc(out, {-30, 120}, 30.0f, 0.0f, 90.0f);
    arc(out, {-30, -170}, 30.0f, 90.0f, 270.0f);
    out.pop_back();  // the loop's first point again
    return out;
}

void ProvingGround::build(Scene& scene) {
    Engine& engine = scene.engine();
    PhysicsWorld::install(engine);
    VehiclePackage::install(engine);

    staticBox(scene, "Ground", {0, -1, 0}, {400, 2, 400});
    // Rises towards +z by 8 degrees; its middle is about 3 m above the ground.
    staticBox(scene, "Ramp", {-120, 2.78f, 0}, {10, 0.5f, 40}, {-8, 0, 0});
    GameObject& loop = loopRoad(scene);

    VehicleController& player =
        bus(scene, "PlayerBus", "Player", {-60, 1.2f, -180}, kPlayerMaxSpeed);
    VehicleController& rival = bus(scene, "OpponentBus", "Opponent", {20, 1.2f, -40}, 100.0f);
    OpponentDriver& driver = rival.gameObject().addComponent<OpponentDriver>();
    driver.waypointsContainer = loop;
    driver.speedLimit = kOpponentLimit;
    driver.currentWaypoint = 2;

    zone(scene, "TestZone", "Zone", {-60, 1.5f, -120}, {8, 4, 4});
    zone(scene, "Barrier", "Barrier", {-60, 1.5f, -60}, {8, 4, 2});
    zone(scene, "Depot", "Depot", {0, 1.5f, 0}, {8, 4, 12});
    zone(scene, "Field", "Field", {-150, 1.5f, 150}, {10, 4, 10});
    zone(scene, "FuelStation", "Fuel", {-90, 1.5f, -180}, {8, 4, 14}).addComponent<FuelStation>();

    MobileDrivingControls::addTo(scene.createRoot("DrivingControls"));
    GameObject& cam = scene.createRoot("VehicleCamera");
    cam.transform().setPosition({-60, 6, -195});
    cam.addComponent<VehicleCamera>().target = player;
}

}  // namespace bl
