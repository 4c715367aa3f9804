/*
 * Adds the visible side of the proving ground to a scene whose objects already exist. It looks the
 * physics objects up by root name, reads positions and collider sizes from them, and builds meshes
 * to match, so the picture follows the physics layout. A root that isn't found is skipped without
 * an error. The flat layers sit at slightly different heights to keep them from flickering through
 * each other: ground at 0, the player's road at 0.008, runway and opponent's loop at 0.01, zone
 * marks at 0.02.
 */
#include "scenes/ProvingGroundView.h"

#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AssetCache.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/BusPrefabs.h"
#include "scenes/GarageTextures.h"
#include "scenes/ProvingGround.h"

namespace bl {

namespace {

// The width drawn for the opponent's loop. The player's road uses the width stored in its own
// points, which comes from ProvingGround::kRoadWidth (10).
constexpr float kRoadWidth = 8.0f;

std::shared_ptr<Material> surface(const std::string& name, const glm::vec3& rgb, float gloss) {
    auto m = std::make_shared<Material>(name);
    m->setColor(glm::vec4(rgb, 1.0f));
    m->setFloat("_Glossiness", gloss);
    return m;
}

// Meshes come from the process's cache by a name that states their content (sizes, the loop's
// points), so a second build of the view makes none.
template <class Make>
std::shared_ptr<Mesh> shape(const std::string& name, Make&& make) {
    // The name is the whole key: two meshes of different shape must not share one, or the second
    // caller would get the first one's mesh.
    return AssetCache<Mesh>::shared().get(name, make);
}

std::string sized(const char* kind, float x, float y, float z = 0.0f) {
    char name[80];
    // Three decimals are kept, so sizes that differ by less than a millimetre may share a name.
    std::snprintf(name, sizeof name, "pg_%s_%.3f_%.3f_%.3f", kind, static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(z));
    return name;
}

void draw(GameObject& g, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m) {
    g.addComponent<MeshRenderer>(std::move(mesh), std::move(m));
}

// A flat strip just above the ground from `a` to `b`, `width` wide.
glm::mat4 stripBetween(const glm::vec3& a, const glm::vec3& b, float lift) {
    const glm::vec3 mid = (a + b) * 0.5f;
    // The strip's length lies along its local z, so the yaw is measured from +z: going from (0, 0)
    // to (10, 0) in x and z gives 90 degrees. The matrix turns the strip about its own middle and
    // then moves it there. The heights of `a` and `b` are ignored in favour of `lift`.
    const float yaw = std::atan2(b.x - a.x, b.z - a.z);
    return glm::rotate(glm::translate(glm::mat4(1.0f), {mid.x, lift, mid.z}), yaw, {0, 1, 0});
}

void ground(Scene& scene) {
    auto tiles = surface("pg_ground", {0.62f, 0.68f, 0.6f}, 0.2f);
    tiles->setMainTexture(GarageTextures::floorTiles());
    // One texture repeat is 2 x 2 tiles of 2 m, as in the garage.
    draw(scene.createRoot("GroundView"),
         shape("pg_ground",
               [] {
                   return MeshBuilder::makePlane({400, 400}, {100, 100});
               }),
         tiles);
}

// Asphalt along the runway, around the opponent's loop (joining its waypoints) and around the
// player's road loop.
std::shared_ptr<Mesh> roadMesh(const std::vector<glm::vec3>& points) {
    MeshBuilder mb;
    const auto road = ProvingGround::road();
    for (std::size_t i = 0; i < road.size(); ++i) {
        // The modulo joins the last point back to the first and closes the loop.
        const glm::vec3 a = road[i].position, b = road[(i + 1) % road.size()].position;
        // Half a width of extra length makes each strip overrun both ends by a quarter of its
        // width, 2.5 m on a 10 m road, which covers the gaps between strips in the bends.
        const float length = glm::length(glm::vec2(b.x - a.x, b.z - a.z)) + road[i].width * 0.5f;
        mb.plane({road[i].width, length}, glm::vec2(1.0f), stripBetween(a, b, 0.008f));
    }
    mb.plane({10.0f, 400.0f}, glm::vec2(1.0f), stripBetween({-60, 0, -200}, {-60, 0, 200}, 0.01f));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 a = points[i];
        const glm::vec3 b = points[(i + 1) % points.size()];
        const float length = glm::length(glm::vec2(b.x - a.x, b.z - a.z)) + kRoadWidth * 0.5f;
        mb.plane({kRoadWidth, length}, glm::vec2(1.0f), stripBetween(a, b, 0.01f));
    }
    return mb.build("pg_roads");
}

void roads(Scene& scene, GameObject& loop) {
    std::vector<glm::vec3> points;
    std::string name = "pg_roads";
    for (const auto& wp : loop.children()) {
        points.push_back(wp->transform().position());
        // The coordinates of every waypoint go into the mesh's name, so moving one gives a new
        // mesh instead of the cached one. Height is left out because the strips ignore it.
        name += sized("", points.back().x, points.back().z);
    }
    draw(scene.createRoot("RoadsView"), shape(name, [&] { return roadMesh(points); }),
         surface("pg_asphalt", {0.2f, 0.21f, 0.23f}, 0.1f));
}

// Solid boxes drawn at their colliders (the ramp); trigger zones as painted marks on the road.
void markings(Scene& scene) {
    // The renderer goes on the ramp object itself, so the box takes on the ramp's tilt. A root
    // found here must carry a BoxCollider, as must the zones below.
    if (GameObject* ramp = scene.findRoot("Ramp")) {
        const glm::vec3 size = ramp->getComponent<BoxCollider>()->size();
        draw(
            *ramp,
            shape(sized("box", size.x, size.y, size.z), [&] { return MeshBuilder::makeBox(size); }),
            surface("pg_ramp", {0.55f, 0.52f, 0.48f}, 0.15f));
    }
    const struct {
        const char* name;
        glm::vec3 rgb;
    } zones[] = {{"TestZone", {0.95f, 0.8f, 0.15f}},
                 {"Barrier", {0.85f, 0.2f, 0.15f}},
                 {"Depot", {0.2f, 0.75f, 0.3f}},
                 {"Field", {0.6f, 0.4f, 0.2f}},
                 {"FuelStation", {0.2f, 0.45f, 0.85f}}};
    for (const auto& z : zones) {
        GameObject* g = scene.findRoot(z.name);
        if (!g) continue;
        const glm::vec3 size = g->getComponent<BoxCollider>()->size();
        GameObject& mark = g->createChild("Mark");
        // Keeps the zone's x and z but drops its height: a zone centred at (-60, 1.5, -120) gets
        // its mark at (-60, 0.02, -120).
        mark.transform().setPosition(g->transform().position() * glm::vec3(1, 0, 1) +
                                     glm::vec3(0, 0.02f, 0));
        draw(mark,
             shape(sized("plane", size.x, size.z),
                   [&] {
                       return MeshBuilder::makePlane({size.x, size.z});
                   }),
             surface(std::string("pg_") + z.name, z.rgb, 0.3f));
    }
}

void busBody(Scene& scene, const char* vehicle, int design) {
    GameObject* bus = scene.findRoot(vehicle);
    if (!bus) return;
    BusPrefabs::mountOnVehicle(*bus, design);
}

void cameraAndSun(Scene& scene) {
    if (GameObject* rig = scene.findRoot("VehicleCamera")) {
        rig->setTag("MainCamera");
        Camera& cam = rig->addComponent<Camera>();
        // The ground is 400 m square, about 566 m from corner to corner, so a far plane of 600 m
        // still shows its far end.
        cam.setClipPlanes(0.3f, 600.0f);
    }
    GameObject& sun = scene.createRoot("Sun");
    sun.transform().setEulerAngles({50.0f, 30.0f, 0.0f});
    sun.addComponent<Light>();
}

}  // namespace

void ProvingGroundView::add(Scene& scene) {
    ground(scene);
    if (GameObject* loop = scene.findRoot("Loop")) roads(scene, *loop);
    markings(scene);
    busBody(scene, "PlayerBus", 0);
    busBody(scene, "OpponentBus", 2);
    cameraAndSun(scene);
}

}  // namespace bl
