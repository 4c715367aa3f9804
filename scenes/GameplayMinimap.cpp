/*
 * Assembles the minimap over a scene whose level roots and cameras already exist. The navigation
 * component is the hub: it receives the top-down camera, the map object and the list of targets,
 * while the radar and compass each refer back to it. Map profiles go to the manager instead, and
 * level zones are filtered by tag to become targets with icons. Layer masks are set once the
 * minimap camera exists, and the intro flight is then hung on the camera the director already
 * holds.
 */
#include "scenes/GameplayMinimap.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "level/GameplayScript.h"
#include "level/MinimapSetup.h"
#include "level/StayInside1.h"
#include "level/destroyme.h"
#include "level/layercamera.h"
#include "level/updatecamera.h"
#include "platform/core/Engine.h"
#include "platform/minimap/CompassBar.h"
#include "platform/minimap/MapProfile.h"
#include "platform/minimap/MinimapDisplay.h"
#include "platform/minimap/MinimapNavigation.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MinimapImage.h"
#include "scenes/SceneLayers.h"
#include "scenes/levels/LevelCatalog.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

constexpr float kCameraHeight = 150.0f;
// 150 - 0.5 = 149.5, so icons lie just under the camera that looks down on them.
constexpr float kIconHeight = kCameraHeight - 0.5f;  // where the icon's sphere test is flat
constexpr float kHalfTown = 200.0f;

struct TargetKind {
    // Compared with a zone's tag as exact text, so spelling and case have to match the level's
    // tags.
    const char* tag;
    glm::vec4 color;
};

const glm::vec4 kFinish{0.25f, 0.9f, 0.35f, 1.0f};
const glm::vec4 kStop{0.3f, 0.75f, 1.0f, 1.0f};
const glm::vec4 kCheckpoint{1.0f, 0.85f, 0.2f, 1.0f};

// What the minimap points at: finishes, stops and checkpoints, never failures or switches.
const TargetKind kTargets[] = {
    {"Complete", kFinish},  {"BackToSpot", kFinish},  {"w", kCheckpoint},
    {"CarWash", kStop},     {"PassengerPick", kStop}, {"DropPoint", kStop},
    {"FuelRefill", kStop},  {"FirstPick", kStop},     {"AirFill", kStop},
    {"SeconedPick", kStop}, {"ThirdPick", kStop},     {"PassengerDrop", kStop},
};

// The bounds start as the square from -200 to 200 on both axes, and no map image is set here.
std::shared_ptr<MapProfile> profile(const char* name, float radius, const glm::vec4& ground) {
    auto p = std::make_shared<MapProfile>();
    p->name = name;
    p->worldMin = glm::vec2(-kHalfTown);
    p->worldMax = glm::vec2(kHalfTown);
    p->viewRadius = radius;
    p->cameraHeight = kCameraHeight;
    p->layerMask = SceneLayers::kMinimap;
    p->background = ground;
    return p;
}

// The second district drawn as a map image, over its ground. Only the route mode shows it (the
// parking mode's minimap is hidden), so other modes keep the live render and skip the file.
void drawnMap(Engine& engine, MapProfile& p) {
    if (engine.prefs().getInt(SaveKeys::kMode) != 0) return;
    const auto env = LevelCatalog::install(engine).loadEnvironment(1, engine.log());
    // Without the environment the profile keeps its default square and has no image from here.
    if (!env) return;
    p.mapImage = MinimapImage::of(*env, "minimap_" + env->file);
    // The bounds become the ground's own extent, so the image and the world it depicts line up. A
    // ground centred on (10, 0) and sized 300 by 200 gives (-140, -100) to (160, 100).
    p.worldMin = env->ground.center - 0.5f * env->ground.size;
    p.worldMax = env->ground.center + 0.5f * env->ground.size;
}

// One per mode: the town, the parking lot (doubling as the second district's map), the school
// ground and the race circuit; every place is 400 m or less across around the origin.
void profiles(Engine& engine, destroyme& dm) {
    const float r = GameplayMinimap::kViewRadius;
    // The order is the mode number, and slot 1 has to remain the second district, because drawnMap
    // edits that slot.
    dm.profile = {profile("town", r, {0.35f, 0.37f, 0.38f, 1}),
                  profile("town map", r, {0.3f, 0.32f, 0.34f, 1}),
                  profile("school", r, {0.3f, 0.45f, 0.28f, 1}),
                  profile("race", r, {0.3f, 0.45f, 0.28f, 1})};
    // Runs after the list is assigned, since it changes the profile already stored there.
    drawnMap(engine, *dm.profile[1]);
}

Camera& minimapCamera(Scene& scene) {
    GameObject& g = scene.createRoot("MinimapCamera");
    // This tag is how layers() recognises the camera and leaves its culling mask alone.
    g.setTag(StayInside1::kCameraTag);
    g.transform().setPosition({0.0f, kCameraHeight, 0.0f});
    // A pitch of 90 degrees points the view straight down.
    g.transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    Camera& cam = g.addComponent<Camera>();
    cam.setDepth(-10);
    return cam;
}

void display(GameObject& map, MinimapNavigation& nav) {
    GameObject& radar = map.createChild("radar");
    radar.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {252, 252});
    radar.addComponent<MinimapDisplay>().navigation = nav;
    GameObject& compass = map.createChild("compass");
    compass.addComponent<RectTransform>().place({0.5f, 1.0f}, {0, 10}, {280, 44}, {0.5f, 0.0f});
    compass.addComponent<CompassBar>().navigation = nav;
}

// A flat disc high over the zone that only the minimap camera sees, kept on the map's rim.
void icon(GameObject& zone, const glm::vec4& color, float radius) {
    // As a child of the zone, the icon belongs to that target's own branch of the scene.
    GameObject& g = zone.createChild("minimapicon");
    g.setLayer(SceneLayers::kMinimapIcons);
    const glm::vec3 at = zone.transform().position();
    // Only x and z come from the zone; the height is fixed, so zones on different ground levels
    // get icons in one plane.
    g.transform().setPosition({at.x, kIconHeight, at.z});
    auto material = std::make_shared<Material>("minimapicon", "Unlit");
    material->setColor(color);
    const float size = radius * 0.07f;
    g.addComponent<MeshRenderer>(
        MeshBuilder().cylinder(size, 0.1f, 16, glm::mat4(1.0f)).build("minimap_icon"), material);
    // Taking off the disc's own radius keeps its edge, not just its centre, inside nine tenths of
    // the view. With a radius of 80 the disc is 5.6 and the limit is 72 - 5.6 = 66.4.
    g.addComponent<StayInside1>().MinimapSize = radius * 0.9f - size;
}

// A null result means the tag is no target, which targets() uses as its filter. A match points
// into the constant table, so it stays valid for the whole run.
const TargetKind* kindOf(const std::string& tag) {
    for (const TargetKind& k : kTargets)
        if (tag == k.tag) return &k;
    return nullptr;
}

// Goes through the roots of all four modes, not just the saved one. Only the children of "Zones"
// are tested, so a tagged object nested deeper inside a zone gets no target of its own.
void targets(GameplayScript& gps, MinimapNavigation& nav, float iconRadius) {
    for (int mode = 0; mode < 4; ++mode)
        for (const auto& root : gps.levelRoots(mode)) {
            // An empty root entry and a root without "Zones" are both passed over.
            GameObject* zones = root ? root->findChild("Zones") : nullptr;
            if (!zones) continue;
            for (const auto& zone : zones->children())
                if (const TargetKind* kind = kindOf(zone->tag())) {
                    nav.targets.push_back({*zone, kind->color});
                    // The icon is added under the zone, not under "Zones", so the list being
                    // walked does not change.
                    icon(*zone, kind->color, iconRadius);
                }
        }
}

// Four viewpoints on a ring around the spawn point, looking at it.
void introFlight(Scene& scene, GameplayScript& gps, const Placement& start) {
    // Without an intro camera nothing is made, not even the ring.
    if (!gps.cameragameplay) return;
    GameObject& ring = scene.createRoot("cameraviews");
    auto& flight = gps.cameragameplay->addComponent<updatecamera>();
    flight.speed = 0.25f;
    const glm::vec3 look = start.position + glm::vec3(0.0f, 1.5f, 0.0f);
    for (int i = 0; i < 4; ++i) {
        // The views are 45 degrees apart, at 200, 245, 290 and 335 degrees from the heading. For
        // heading 0 the first lies at about (-8.2, 10, -22.6) from the spawn point, behind the
        // bus, and the last at about (-10.1, 10, 21.8), ahead of it.
        const float a = glm::radians(start.heading + 200.0f + 45.0f * static_cast<float>(i));
        GameObject& v = ring.createChild("view" + std::to_string(i));
        v.transform().setPosition(start.position +
                                  glm::vec3(std::sin(a) * 24.0f, 10.0f, std::cos(a) * 24.0f));
        v.transform().lookAt(look);
        flight.positions.emplace_back(v);
    }
}

void layers(Scene& scene, GameplayScript& gps) {
    for (const auto& env : gps.enviromet)
        if (env) SceneLayers::assign(*env);
    for (int mode = 0; mode < 4; ++mode)
        for (const auto& root : gps.levelRoots(mode))
            if (root) SceneLayers::assign(*root);
    // A camera has to exist by now to receive the world mask; one created later is not reached by
    // this loop.
    for (Camera* cam : scene.engine().findObjectsOfType<Camera>(true))
        if (!cam->gameObject().compareTag(StayInside1::kCameraTag))
            cam->setCullingMask(SceneLayers::kWorldCameras);
}

}  // namespace

// The level roots, environments and both gameplay cameras must already be in `gps`, because the
// helpers read them from there.
void GameplayMinimap::build(Scene& scene, GameplayScript& gps, destroyme& dm,
                            const Placement& start) {
    profiles(scene.engine(), dm);
    GameObject& system = scene.createRoot("MinimapSystem");
    MinimapNavigation& nav = system.addComponent<MinimapNavigation>();
    system.addComponent<MinimapSetup>().navigation = nav;
    nav.minimapCamera = minimapCamera(scene);
    // Without a map object the radar and compass are left out, but targets, icons and layers are
    // still made.
    if (dm.map) {
        nav.display = dm.map;
        display(*dm.map, nav);
    }
    // The same radius goes into the map profiles, so the icons' limit scales with the visible
    // area.
    targets(gps, nav, kViewRadius);
    layers(scene, gps);
    if (gps.rcccamera) gps.rcccamera->addComponent<layercamera>();
    introFlight(scene, gps, start);
}

}  // namespace bl
