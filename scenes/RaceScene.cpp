#include "scenes/RaceScene.h"

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehiclePackage.h"
#include "race/gearshiftgameplay.h"
#include "scenes/AmbientActors.h"
#include "scenes/BusDesign.h"
#include "scenes/BusPrefabs.h"
#include "scenes/CinematicPath.h"
#include "scenes/DrivingControlsHud.h"
#include "scenes/ManagerObjects.h"
#include "scenes/RaceBuses.h"
#include "scenes/RaceHud.h"
#include "scenes/RaceLevels.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

constexpr float kFieldOfView = 60.0f;
constexpr float kFarClip = 900.0f;
const glm::vec4 kSky{0.66f, 0.77f, 0.88f, 1.0f};

Camera& camera(GameObject& g, int depth) {
    Camera& cam = g.addComponent<Camera>();
    cam.setFieldOfView(kFieldOfView);
    cam.setClipPlanes(0.3f, kFarClip);
    cam.setDepth(depth);
    cam.setBackgroundColor(kSky);
    return cam;
}

// The race camera; the race manager sets its wheel view and hands it the player's bus. The
// view sits low by the saved bus's front corner, just ahead of its nose and mirror, so the road
// fills it.
void raceCamera(Scene& scene, gearshiftgameplay& race) {
    GameObject& g = scene.createRoot("RCCCamera");
    g.setTag("MainCamera");
    camera(g, 0);
    VehicleCamera& view = g.addComponent<VehicleCamera>();
    // In the race the wheel view stays, even when something hides the bus from it.
    view.wheelViewFallsBack = scene.engine().prefs().getInt(SaveKeys::kMode) != SaveKeys::kRaceMode;
    const int saved = scene.engine().prefs().getInt(SaveKeys::kCurrentBus);
    if (CheckedAccess::contains(BusPrefabs::kCount, saved)) {
        const BusDesign& d = BusDesign::of(saved);
        view.wheelOffset = {d.halfWidth() + 0.1f, 0.1f, d.frontZ() + 0.7f};
    }
    race.camera = g;
}

GameObject& cineCamera(Scene& scene, const RaceLevels::Made& levels) {
    GameObject& g = scene.createRoot("cinecamera");
    camera(g, RaceScene::kCineCameraDepth);
    CinematicPath& path = g.addComponent<CinematicPath>();
    path.points = levels.camera;
    path.target = levels.grid + glm::vec3(0.0f, 1.5f, 0.0f);
    path.seconds = gearshiftgameplay::kReleaseSeconds;
    g.setActive(false);
    return g;
}

}  // namespace

void RaceScene::build(Scene& scene) {
    Engine& engine = scene.engine();
    ManagerObjects::build(scene);
    PhysicsWorld::install(engine);
    VehiclePackage::install(engine);
    DrivingControlsHud::applySavedControllerType(engine);

    gearshiftgameplay& race =
        scene.createRoot("gearshiftgameplay").addComponent<gearshiftgameplay>();
    RaceBuses::build(scene, race);
    // The circuit's fans and drill come from its environment file.
    AmbientActors::install(engine);
    const RaceLevels::Made levels = RaceLevels::build(scene, race);
    GameObject& overlay = RaceHud::build(scene, race, levels.titles);
    raceCamera(scene, race);
    race.cineitems = {Ref<GameObject>(cineCamera(scene, levels)), Ref<GameObject>(overlay)};
}

}  // namespace bl
