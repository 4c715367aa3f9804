/*
 * Builds two alternative sets of props under one "enviro" root and hands both back inactive. Each
 * set is laid out by loops that turn a counter into a position along z, fill in a `PropData` and
 * pass it to the prefab maker with a shared mesh store. Nothing is random, so the scenery is the
 * same on every load.
 */
#include "scenes/RaceScenery.h"

#include <string>

#include "platform/core/Scene.h"
#include "scenes/levels/LevelMeshes.h"
#include "scenes/levels/PropData.h"
#include "scenes/levels/PropPrefabs.h"

namespace bl {

namespace {

PropData prop(const char* prefab, const std::string& name, glm::vec3 at, float heading = 0.0f,
              glm::vec3 scale = glm::vec3(1.0f)) {
    PropData p;
    p.prefab = prefab;
    p.name = name;
    p.placement = {at, heading};
    p.scale = scale;
    return p;
}

// Towers beyond both long sides of the map, trees in the infield. The tracks run at x = -265 to
// -185 and 140 to 265 and on the circuit: nothing stands there.
void city(GameObject& root, LevelMeshes& m) {
    // Nine towers a side, 70 apart, with z from -280 to 280 in the west and shifted by 30 in the
    // east.
    for (int i = 0; i < 9; ++i) {
        const float z = -280.0f + 70.0f * static_cast<float>(i);
        // Varies the heights without a random source: the remainder runs 0, 2, 4, 1, 3 and
        // repeats, giving 30, 54, 78, 42, 66. The eastern towers take 0.8 of that.
        const float h = 30.0f + static_cast<float>((i * 37) % 5) * 12.0f;
        PropData west =
            prop("building", "towerW" + std::to_string(i), {-255, 0, z}, 0, {22, h, 24});
        west.color = glm::vec3(0.55f, 0.62f, 0.7f);
        PropPrefabs::make(root, west, m);
        PropData east =
            prop("building", "towerE" + std::to_string(i), {255, 0, z + 30}, 0, {22, h * 0.8f, 24});
        east.color = glm::vec3(0.7f, 0.66f, 0.58f);
        PropPrefabs::make(root, east, m);
    }
    // Two rows of twelve trees, z from -220 to 220; the suffix "w" or "e" keeps the names in a
    // pair apart.
    for (int i = 0; i < 12; ++i)
        for (float x : {-45.0f, 45.0f})
            PropPrefabs::make(root,
                              prop("tree", "tree" + std::to_string(i) + (x < 0 ? "w" : "e"),
                                   {x, 0, -220.0f + 40.0f * static_cast<float>(i)}),
                              m);
    for (int i = 0; i < 8; ++i)
        PropPrefabs::make(
            root, prop("lamppost", "lamp" + std::to_string(i), {-118, 0, -210.0f + 60.0f * i}, 90),
            m);
}

// Pines along the map's edges and in the infield, a fence and sheds between the roads.
void country(GameObject& root, LevelMeshes& m) {
    // Sixteen pines in each of four columns, z from -300 to 300. The column's x goes into the name
    // to keep it unique, as in "pine0_-274".
    for (int i = 0; i < 16; ++i)
        for (float x : {-274.0f, -60.0f, 60.0f, 274.0f}) {
            PropData pine =
                prop("tree", "pine" + std::to_string(i) + "_" + std::to_string(int(x)),
                     {x, 0, -300.0f + 40.0f * static_cast<float>(i)}, 0, {1.3f, 1.8f, 1.3f});
            pine.color = glm::vec3(0.16f, 0.38f, 0.2f);
            PropPrefabs::make(root, pine, m);
        }
    for (int i = 0; i < 10; ++i)
        PropPrefabs::make(
            root, prop("fence", "fence" + std::to_string(i), {-176, 0, 40.0f + 24.0f * i}, 0), m);
    // Four sheds, at z -200, -80, 40 and 160.
    for (int i = 0; i < 4; ++i) {
        PropData shed = prop("building", "shed" + std::to_string(i),
                             {126.0f, 0, -200.0f + 120.0f * i}, 0, {12, 7, 20});
        shed.color = glm::vec3(0.62f, 0.24f, 0.18f);
        PropPrefabs::make(root, shed, m);
    }
}

}  // namespace

gearshiftgameplay::Objects RaceScenery::build(Scene& scene) {
    GameObject& root = scene.createRoot("enviro");
    LevelMeshes meshes;
    GameObject& cityside = root.createChild("enviro0");
    city(cityside, meshes);
    GameObject& countryside = root.createChild("enviro1");
    country(countryside, meshes);
    cityside.setActive(false);
    countryside.setActive(false);
    // The order matters: the position in this list is the dressing's number, city 0 and country 1.
    return {Ref<GameObject>(cityside), Ref<GameObject>(countryside)};
}

}  // namespace bl
