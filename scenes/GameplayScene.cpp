/*
 * Builds the driving scene in dependency order. The director and the manager are created early and
 * serve as the shared record: each step stores what it makes in them, and later steps read it
 * back. Buses come first, then the display, whose text components the level builder needs. The
 * level builder returns the spawn placement that positions both cameras, and the minimap step
 * finishes by working on those cameras and the level roots.
 */
#include "scenes/GameplayScene.h"

#include <cmath>
#include <cstddef>

#include "level/DisplayText.h"
#include "level/GameplayScript.h"
#include "level/destroyme.h"
#include "level/instruction.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "route/mode3levelenabling.h"
#include "route/parkinglevelenable.h"
#include "scenes/AmbientActors.h"
#include "scenes/BusTextures.h"
#include "scenes/CarWashPath.h"
#include "scenes/DrivingControlsHud.h"
#include "scenes/GameplayBuses.h"
#include "scenes/GameplayHud.h"
#include "scenes/GameplayLevels.h"
#include "scenes/GameplayMinimap.h"
#include "scenes/LevelSounds.h"
#include "scenes/ManagerObjects.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

constexpr int kIntroCameraDepth = 2;  // over the vehicle and wash cameras while it shows
constexpr float kFieldOfView = 60.0f;
constexpr float kFarClip = 900.0f;

void wireBuses(Scene& scene, GameplayScript& gps, destroyme& dm) {
    GameplayBuses::Made buses = GameplayBuses::build(scene);
    // The manager and the director both refer to this one parent object.
    dm.busparent = buses.busparent;
    gps.bus = buses.busparent;
    // Bus and body part are added in step, so one index means the same bus in both lists. That
    // index is also the saved bus number, so the order must not change.
    for (std::size_t b = 0; b < buses.bus.size(); ++b) {
        dm.bus.push_back(buses.bus[b]);
        dm.busbodypart.push_back(buses.bodypart[b]);
    }
    dm.roughtexture = BusTextures::mud("roughtexture");
}

// A fixed view of the spawn area from behind and above the bus.
void introCamera(Scene& scene, GameplayScript& gps, const Placement& start) {
    GameObject& g = scene.createRoot("cameragameplay");
    const float yaw = glm::radians(start.heading);
    // For heading 0, back is (0, 0, -1) and side is (1, 0, 0), which puts the camera at (9, 11,
    // -22) from the spawn point.
    const glm::vec3 back{-std::sin(yaw), 0.0f, -std::cos(yaw)};
    const glm::vec3 side{std::cos(yaw), 0.0f, -std::sin(yaw)};
    g.transform().setPosition(start.position + back * 22.0f + side * 9.0f + glm::vec3(0, 11, 0));
    // Subtracting `back` moves the aim forward: the camera looks at a point 8 m ahead of the spawn
    // point and 1.5 m up.
    g.transform().lookAt(start.position + glm::vec3(0, 1.5f, 0) - back * 8.0f);
    Camera& cam = g.addComponent<Camera>();
    cam.setFieldOfView(kFieldOfView);
    cam.setClipPlanes(0.3f, kFarClip);
    cam.setDepth(kIntroCameraDepth);
    // Left inactive when the build ends; nothing in these steps switches it on.
    g.setActive(false);
    // Has to be stored before the minimap step, which attaches the flight to the camera through
    // this field.
    gps.cameragameplay = g;
}

// The chase camera on "RCCCamera", following the saved bus from the start; the intro hands it
// the package's current player vehicle again when it ends.
void vehicleCamera(Scene& scene, GameplayScript& gps, destroyme& dm, const Placement& start) {
    GameObject& g = scene.createRoot("RCCCamera");
    g.setTag("MainCamera");
    const float yaw = glm::radians(start.heading);
    // Starts 14 m behind and 6 m above the spawn point; heading 90 gives an offset of (-14, 6, 0).
    g.transform().setPosition(start.position +
                              glm::vec3(-std::sin(yaw) * 14.0f, 6.0f, -std::cos(yaw) * 14.0f));
    g.transform().lookAt(start.position + glm::vec3(0, 1.5f, 0));
    Camera& cam = g.addComponent<Camera>();
    cam.setFieldOfView(kFieldOfView);
    cam.setClipPlanes(0.3f, kFarClip);
    VehicleCamera& follow = g.addComponent<VehicleCamera>();
    // True in every mode except the race.
    follow.wheelViewFallsBack =
        scene.engine().prefs().getInt(SaveKeys::kMode) != SaveKeys::kRaceMode;
    const int saved = scene.engine().prefs().getInt(SaveKeys::kCurrentBus);
    // The saved number may not fit the list. With five buses 0 to 4 are accepted; otherwise the
    // target is left unset instead of indexing past the end.
    if (CheckedAccess::contains(dm.bus.size(), saved))
        follow.target = dm.bus[static_cast<std::size_t>(saved)]->getComponent<VehicleController>();
    gps.rcccamera = g;
}

// Empty groups for the boarding buttons the passenger stops add.
void boardingGroups(Scene& scene, GameplayScript& gps) {
    GameObject& group = scene.createRoot("boardingbuttons");
    gps.boarding_button.emplace_back(group.createChild("boarding_button"));
    gps.un_boarding_button.emplace_back(group.createChild("un_boarding_button"));
}

// The parking course switch and the school start-up; made after "destroyme" so that their first
// frames find `dm` published.
void courseStarters(Scene& scene, GameplayScript& gps) {
    // Reads the parking roots, so the levels have to be built before this.
    scene.createRoot("parkinglevelenable").addComponent<parkinglevelenable>().level =
        gps.levelRoots(1);
    scene.createRoot("mode3levelenabling").addComponent<mode3levelenabling>();
}

}  // namespace

void GameplayScene::build(Scene& scene) {
    Engine& engine = scene.engine();
    ManagerObjects::build(scene);
    // Installed before the buses, whose colliders need a physics world to join.
    PhysicsWorld::install(engine);
    VehiclePackage::install(engine);
    DrivingControlsHud::applySavedControllerType(engine);

    GameObject& director = scene.createRoot("GameplayScript");
    GameplayScript& gps = director.addComponent<GameplayScript>();
    GameObject& manager = scene.createRoot("destroyme");
    destroyme& dm = manager.addComponent<destroyme>();

    // Fills `dm.bus`, which the passenger wiring and the chase camera both read further down.
    wireBuses(scene, gps, dm);
    GameplayHud::build(scene, gps, dm);
    LevelSounds::build(manager, dm);
    boardingGroups(scene, gps);
    // The display step has to come first: these two lines dereference the text objects it puts in
    // the manager.
    DisplayText& objectives = *dm.startuptext->getComponent<DisplayText>();
    instruction& instructions = *dm.Instruction->getComponent<instruction>();
    AmbientActors::install(engine);
    // Also fills the environments and level roots that the remaining steps go through.
    const Placement start = GameplayLevels::build(scene, gps, objectives, instructions);
    for (const auto& env : gps.enviromet) AmbientActors::wirePlayerBuses(*env, dm.bus);
    // The route's first level is the car wash.
    if (const auto& route = gps.levelRoots(0); !route.empty() && route.front())
        CarWashPath::build(*dm.busparent, *route.front());
    // Both cameras are made before the minimap step, which sets their culling masks and adds
    // components to them.
    introCamera(scene, gps, start);
    vehicleCamera(scene, gps, dm, start);
    courseStarters(scene, gps);
    GameplayMinimap::build(scene, gps, dm, start);
}

}  // namespace bl
