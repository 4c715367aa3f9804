/*
 * Builds the race's player buses and rivals under two root objects and appends them to the race
 * manager's lists. Both kinds go through racer(), which mounts the garage body, adds the vehicle
 * controller and `levelcomplete`, and returns the bus inactive; build() then adds what differs,
 * such as the speed effect and autopilot or the livery and opponent driver. The order of appending
 * matters, since list positions are the bus and rival numbers.
 */
#include "scenes/RaceBuses.h"

#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/OpponentDriver.h"
#include "platform/vehicle/RoadAutopilot.h"
#include "platform/vehicle/VehicleController.h"
#include "race/levelcomplete.h"
#include "scenes/BusDesign.h"
#include "scenes/BusMaterials.h"
#include "scenes/BusPrefabs.h"

namespace bl {

namespace {

// Row o belongs to rival o. The bus indices skip 2, and each row brakes more weakly than the one
// before.
struct Livery {
    int bus;  // garage bus index
    glm::vec4 paint;
    float brakes;  // share of the standard brake force
};

// Garage buses in colours no garage paint uses, so the opponent never looks like the player.
constexpr Livery kLiveries[RaceBuses::kOpponents] = {{0, {0.8f, 0.1f, 0.12f, 1.0f}, 1.0f},
                                                     {1, {0.12f, 0.55f, 0.22f, 1.0f}, 0.5f},
                                                     {3, {0.45f, 0.18f, 0.6f, 1.0f}, 0.25f},
                                                     {4, {0.95f, 0.5f, 0.05f, 1.0f}, 0.12f}};

GameObject& racer(GameObject& parent, const std::string& name, int look, const char* tag,
                  bool player, const VehicleTuning& tuning = {}) {
    GameObject& bus = parent.createChild(name);
    bus.setTag(tag);
    // The body is mounted before the wheel paths are set because they start with its name, as in
    // "<body>/wheels/wheel0".
    GameObject& body = BusPrefabs::mountOnVehicle(bus, look);
    VehicleController& vc = VehicleController::addTo(bus, tuning);
    vc.playerVehicle = player;
    if (GameObject* chassis = bus.findChild("Chassis")) chassis->setTag(tag);
    const std::string wheels = body.name() + "/wheels/wheel";
    vc.wheelPaths = {wheels + "0", wheels + "1", wheels + "2", wheels + "3"};
    bus.addComponent<levelcomplete>();
    // From here on the bus is inactive, so the components that build() adds later go onto an
    // inactive object.
    bus.setActive(false);
    return bus;
}

// The opponent's own paint in place of the garage's shared one.
void paint(GameObject& bus, int look, const glm::vec4& rgba) {
    // The garage's material is shared with the player's bus of the same look, so it is compared by
    // identity and replaced on this bus, not recoloured. Recolouring it would repaint the player's
    // bus too.
    const std::shared_ptr<Material>& garage = BusMaterials::of(bus.engine()).paint(look);
    auto livery = std::make_shared<Material>("livery_" + bus.name());
    livery->setColor(rgba);
    // racer() has already made the bus inactive, hence the `true`, which includes inactive
    // objects.
    for (MeshRenderer* r : bus.getComponentsInChildren<MeshRenderer>(true)) {
        auto list = r->sharedMaterials();
        bool changed = false;
        for (auto& m : list)
            if (m == garage) {
                m = livery;
                changed = true;
            }
        if (changed) r->setSharedMaterials(std::move(list));
    }
}

// Speed lines streaming past the windscreen, towards the rear.
ParticleSystem& speedEffect(GameObject& bus, int look) {
    GameObject& g = BusPrefabs::addHook(bus, "speedparticle");
    const BusDesign& d = BusDesign::of(look);
    // Starts 6 m ahead of the bus's front, at 60% of its height, so the lines come towards the
    // bus.
    g.transform().setLocalPosition({0.0f, d.height * 0.6f, d.frontZ() + 6.0f});
    g.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    ParticleSystem::Settings s;
    s.looping = true;
    // The effect waits to be started even once its bus becomes active.
    s.playOnActivate = false;
    s.ratePerSecond = 160.0f;
    // At 45 m/s a line travels about 16 m in its 0.35 s. With 160 born per second, about 56 are
    // alive at a time.
    s.lifetime = 0.35f;
    s.speed = 45.0f;
    s.spreadDegrees = 75.0f;
    s.gravity = glm::vec3(0.0f);
    s.size = 0.06f;
    s.stretch = 14.0f;
    s.colors = {{1, 1, 1, 0.8f}, {0.75f, 0.9f, 1.0f, 0.7f}};
    g.setActive(true);
    return g.addComponent<ParticleSystem>(s);
}

}  // namespace

void RaceBuses::build(Scene& scene, gearshiftgameplay& race) {
    GameObject& players = scene.createRoot("Buses");
    // b is both the garage look and the position in race.bus. The speed effect is appended in the
    // same pass, so race.speedparticle[b] belongs to race.bus[b].
    for (int b = 0; b < kPlayers; ++b) {
        GameObject& bus = racer(players, "racebus" + std::to_string(b), b, "Player", true);
        race.bus.emplace_back(bus);
        race.speedparticle.emplace_back(speedEffect(bus, b));
        // Race-tuned: the speed effect shows above 150 km/h, within reach on a straight.
        bus.getComponent<VehicleController>()->maxspeed = kRaceTopSpeed;
        // `drive-to` in a race drives as a racer does: flat out, slowing only for the bends.
        bus.addComponent<RoadAutopilot>().cruiseSpeed = kOpponentTopSpeed;
    }
    GameObject& rivals = scene.createRoot("Rivals");
    for (int o = 0; o < kOpponents; ++o) {
        const Livery& l = kLiveries[o];
        // A fresh tuning for each rival, so the brake shares don't multiply from one to the next:
        // rival 3 gets 0.12 of the standard force.
        VehicleTuning tuning;
        tuning.brakeForce *= l.brakes;
        GameObject& bus =
            racer(rivals, "rival" + std::to_string(o), l.bus, "Finish", false, tuning);
        paint(bus, l.bus, l.paint);
        bus.getComponent<VehicleController>()->maxspeed = kOpponentTopSpeed;
        OpponentDriver& driver = bus.addComponent<OpponentDriver>();
        // The race is run once along its route, so the driver must not start again at the first
        // waypoint.
        driver.loop = false;
        race.busoponent.emplace_back(bus);
    }
}

}  // namespace bl
