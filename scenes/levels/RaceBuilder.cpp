/*
 * Dresses a built level for a race with start and finish markers, painted grid boxes, the cars and
 * the looks of some zones, all hung under the level root. build() runs these steps in turn and
 * returns the markers together with the opponent's path. The zone looks and the path are found by
 * name, so the level's zones and paths must already stand under the root when it is called.
 */
#include "scenes/levels/RaceBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/levels/LevelData.h"
#include "scenes/levels/LevelMeshes.h"
#include "scenes/levels/PropPrefabs.h"

namespace bl {

namespace {

const glm::vec3 kCarColors[] = {
    {0.95f, 0.55f, 0.1f}, {0.2f, 0.35f, 0.75f}, {0.85f, 0.85f, 0.82f}, {0.55f, 0.1f, 0.5f}};
const glm::vec3 kWarning{1.0f, 0.25f, 0.1f};
const glm::vec3 kBoost{0.2f, 0.75f, 1.0f};
const glm::vec3 kArch{0.95f, 0.8f, 0.15f};
const glm::vec3 kGrid{0.95f, 0.95f, 0.92f};

glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

// The lift raises the marker object alone; grid boxes at the same placement stay on the ground.
GameObject& marker(GameObject& parent, const char* name, const Placement& p, float lift) {
    GameObject& g = parent.createChild(name);
    g.transform().setLocalPosition(p.position + glm::vec3(0.0f, lift, 0.0f));
    g.transform().setLocalEulerAngles({0.0f, p.heading, 0.0f});
    return g;
}

// Painted boxes around each bus's place on the grid.
void gridBox(GameObject& parent, const Placement& p, LevelMeshes& m) {
    GameObject& g = parent.createChild("gridbox");
    g.transform().setLocalPosition(p.position + glm::vec3(0.0f, 0.03f, 0.0f));
    g.transform().setLocalEulerAngles({0.0f, p.heading, 0.0f});
    auto mesh = m.mesh("race_gridbox", [] {
        MeshBuilder b;
        for (float x : {-1.9f, 1.9f}) b.box({0.25f, 0.02f, 14.0f}, at({x, 0.0f, 0.0f}));
        b.box({4.05f, 0.02f, 0.3f}, at({0.0f, 0.0f, 7.0f}));
        return b.build("race_gridbox");
    });
    g.addComponent<MeshRenderer>(mesh, m.material(kGrid));
}

// A warning sign over the car: the opponent's contact shows it.
void warning(GameObject& car, LevelMeshes& m) {
    GameObject& w = car.createChild("warning");
    auto mesh = m.mesh("race_carwarning", [] {
        MeshBuilder b;
        b.box({0.25f, 1.2f, 0.25f}, at({0.0f, 2.3f, 0.0f}));
        b.sphere(0.22f, 6, 10, at({0.0f, 1.45f, 0.0f}));
        return b.build("race_carwarning");
    });
    w.addComponent<MeshRenderer>(mesh, m.glowing(kWarning));
    w.setActive(false);
}

void cars(const RaceData& race, GameObject& root, LevelMeshes& m) {
    GameObject& group = root.createChild("Cars");
    for (std::size_t i = 0; i < race.cars.size(); ++i) {
        PropData p;
        p.prefab = "parkedcar";
        p.name = race.cars[i].name;
        p.placement = race.cars[i].placement;
        // Colours repeat in order: with four of them, the fifth car gets the first again.
        p.color = kCarColors[i % std::size(kCarColors)];
        GameObject& car = PropPrefabs::make(group, p, m);
        car.setTag("Car");
        // A trigger until the player's bus touches it.
        if (auto* box = car.getComponent<BoxCollider>()) box->setTrigger(true);
        warning(car, m);
    }
}

// Chevrons on the road and a floating crystal: the boost pickup.
void boostLook(GameObject& zone, float groundY, LevelMeshes& m) {
    GameObject& g = zone.createChild("boostlook");
    g.transform().setLocalPosition({0.0f, groundY, 0.0f});
    auto mesh = m.mesh("race_boost", [] {
        MeshBuilder b;
        for (int i = 0; i < 3; ++i)
            for (float side : {-1.0f, 1.0f}) {
                // The arm is turned around its own centre first and then moved, so side * 1.1
                // stays its true offset. The three pairs lie at z -1.5, -0.1 and 1.3.
                const glm::mat4 arm =
                    at({side * 1.1f, 0.04f, -1.5f + 1.4f * static_cast<float>(i)}) *
                    glm::rotate(glm::mat4(1.0f), glm::radians(side * 40.0f), {0, 1, 0});
                b.box({0.45f, 0.03f, 2.8f}, arm);
            }
        b.sphere(0.6f, 4, 4, at({0.0f, 2.6f, 0.0f}));
        return b.build("race_boost");
    });
    g.addComponent<MeshRenderer>(mesh, m.glowing(kBoost));
}

// Two posts and a banner across the road: the checkpoint.
void archLook(GameObject& zone, const glm::vec3& size, float groundY, LevelMeshes& m) {
    GameObject& g = zone.createChild("archlook");
    g.transform().setLocalPosition({0.0f, groundY, 0.0f});
    // Post centres stand 0.4 m outside the zone's width: 8 m gives 4.4 and the name race_arch_44.
    // The name keeps tenths of a metre, so zones of nearly equal width can share one mesh.
    const float half = size.x * 0.5f + 0.4f;
    const std::string name = "race_arch_" + std::to_string(static_cast<int>(half * 10));
    auto mesh = m.mesh(name, [half, name] {
        MeshBuilder b;
        for (float x : {-half, half}) b.box({0.5f, 6.0f, 0.5f}, at({x, 3.0f, 0.0f}));
        b.box({2.0f * half + 0.5f, 1.0f, 0.3f}, at({0.0f, 6.2f, 0.0f}));
        return b.build(name);
    });
    g.addComponent<MeshRenderer>(mesh, m.material(kArch, 0.4f));
}

void zoneLooks(const LevelData& level, GameObject& root, LevelMeshes& m) {
    GameObject* zones = root.findChild("Zones");
    // A level without zones is left as it is, and a zone whose object cannot be found is passed
    // over without an error.
    if (!zones) return;
    for (const ZoneData& z : level.zones) {
        GameObject* g = zones->findChild(z.name);
        if (!g) continue;
        // The look is a child of the zone object, so the zone's height is taken off again to reach
        // the ground at 0: a zone at y 2 gives -2.
        const float groundY = -z.placement.position.y;
        if (z.tag == "A") boostLook(*g, groundY, m);
        if (z.tag == "C") archLook(*g, z.size, groundY, m);
    }
}

}  // namespace

RaceBuilder::Made RaceBuilder::build(const LevelData& level, const RaceData& race,
                                     GameObject& levelRoot, float lift) {
    // Materials made here are shared within this one call; meshes come from the process's cache,
    // so a later race reuses them.
    LevelMeshes meshes;
    GameObject& markers = levelRoot.createChild("Markers");
    Made out;
    out.playerStart = marker(markers, "PlayerStart", level.spawn, lift);
    out.enemyStart = marker(markers, "EnemyStart", race.opponentStart, lift);
    out.playerEnd = marker(markers, "PlayerEnd", race.finish, lift);
    gridBox(markers, level.spawn, meshes);
    gridBox(markers, race.opponentStart, meshes);
    cars(race, levelRoot, meshes);
    zoneLooks(level, levelRoot, meshes);
    out.opponentPath = levelRoot.findChild(race.opponentPath);
    return out;
}

}  // namespace bl
