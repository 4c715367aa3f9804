/*
 * Turns the saved mode and level into scene content: empty roots and spawn points for every mode,
 * then the one environment and the one level that were chosen. The lists go into the director, and
 * the texts into the objective and instruction components. Saved values may lie outside the range
 * of the level files, so list sizes and indices are bounded before use. The start position comes
 * from the level file, or else from the environment's first road.
 */
#include "scenes/GameplayLevels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "level/DisplayText.h"
#include "level/GameplayScript.h"
#include "level/instruction.h"
#include "level/traffic.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "scenes/BusPrefabs.h"
#include "scenes/CollisionEffect.h"
#include "scenes/RefuelZone.h"
#include "scenes/RouteZones.h"
#include "scenes/levels/LevelBuildContext.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelCatalog.h"
#include "scenes/levels/ZoneBehaviours.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

using Objects = GameplayScript::Objects;

// Indexed by mode, like `kSpawnRoots` and the lists in `objectiveList`. A further mode needs an
// entry in all three, because the build loop runs to `kModeCount`.
constexpr const char* kLevelRoots[] = {"firstmodelevel", "seconedmodelevel", "thirdmodelevel",
                                       "fourthmodelevel"};
constexpr int kMostLevels = 100;  // files 00 to 99
constexpr const char* kSpawnRoots[] = {"position", "position1", "position2", "position3"};

// What the saved values name.
struct Chosen {
    int mode = 0;
    int level = -1;  // -1: the mode has no levels here
};

// An unknown mode keeps level -1, which makes the build return before it indexes anything by mode.
// The saved level itself is passed on unchecked.
Chosen chosen(const PrefStore& prefs) {
    Chosen c;
    c.mode = prefs.getInt(SaveKeys::kMode);
    if (c.mode >= 0 && c.mode < SaveKeys::kModeCount)
        c.level = prefs.getInt(SaveKeys::selectedLevel(c.mode));
    return c;
}

void registerZoneBehaviours(Engine& engine) {
    // The zone's "traffics" field is resolved to objects of the level being built. `at` throws if
    // the field is absent.
    ZoneBehaviours::install(engine).add(
        "traffic", [](GameObject& zone, const nlohmann::json& fields, LevelBuildContext& level) {
            zone.addComponent<traffic>().traffics = level.objects(fields.at("traffics"));
        });
    RouteZones::install(engine);
    RefuelZone::install(engine);
    CollisionEffect::install(engine);
}

// Children "<prefix><n>" of a new inactive root, n = 0 .. count-1.
Objects entries(Scene& scene, const char* rootName, const std::string& prefix, int count) {
    GameObject& root = scene.createRoot(rootName);
    Objects out;
    for (int n = 0; n < count; ++n) {
        GameObject& g = root.createChild(prefix + std::to_string(n));
        // Each child is switched off by itself, so one can be shown without its siblings.
        g.setActive(false);
        out.emplace_back(g);
    }
    return out;
}

void placeSpawn(GameObject& spawn, const Placement& p) {
    // Placements lie on the ground, while the vehicle's origin rests above it, hence the added
    // rest height and lift.
    spawn.transform().setPosition(
        p.position + glm::vec3(0, BusPrefabs::kVehicleRestHeight + GameplayLevels::kSpawnLift, 0));
    spawn.transform().setEulerAngles({0.0f, p.heading, 0.0f});
}

// The start of the environment's first road, facing along it: where a level without a file
// puts the bus.
Placement roadStart(const std::optional<EnvironmentData>& env) {
    Placement p;
    // Without a road of at least two points there is no direction to take, so the default
    // placement is returned.
    if (!env || env->roads.empty() || env->roads.front().points.size() < 2) return p;
    const glm::vec3 a = env->roads.front().points[0].position;
    const glm::vec3 b = env->roads.front().points[1].position;
    p.position = a;
    // Zero degrees faces +z and 90 faces +x: from (0, 0, 0) to (10, 0, 0) it is atan2(10, 0), or
    // 90.
    p.heading = glm::degrees(std::atan2(b.x - a.x, b.z - a.z));
    return p;
}

// All the roots are made even when none is to be built. `spec` is an output that stays empty if
// `built` is negative or loading fails.
Objects environments(Scene& scene, const LevelCatalog& catalog, int built,
                     std::optional<EnvironmentData>& spec) {
    Objects roots = entries(scene, "enviromet", "enviromet", LevelCatalog::kEnvironments);
    if (built < 0) return roots;
    spec = catalog.loadEnvironment(built, scene.engine().log());
    if (spec)
        LevelBuilder::buildEnvironment(*spec, *roots[static_cast<std::size_t>(built)],
                                       scene.engine());
    return roots;
}

std::vector<std::string>& objectiveList(DisplayText& dt, int mode) {
    std::vector<std::string>* lists[] = {&dt.TEXTTOSHOWMODE1, &dt.TEXTTOSHOWMODE2,
                                         &dt.TEXTTOSHOWMODE3, &dt.TEXTTOSHOWMODE4};
    // A reference to the component's own list, so assignments change it directly. `mode` must be a
    // valid index.
    return *lists[mode];
}

}  // namespace

Placement GameplayLevels::build(Scene& scene, GameplayScript& gps, DisplayText& objectives,
                                instruction& instructions) {
    Engine& engine = scene.engine();
    const LevelCatalog& catalog = LevelCatalog::install(engine);
    registerZoneBehaviours(engine);
    const Chosen c = chosen(engine.prefs());

    std::optional<EnvironmentData> env;
    // Also fills `env`, which the fallback start below relies on.
    gps.enviromet = environments(scene, catalog, LevelCatalog::environmentOf(c.mode, c.level), env);

    for (int m = 0; m < SaveKeys::kModeCount; ++m) {
        int count = catalog.levelCount(m);
        // Ten files and saved level 12 give 13 entries, so index 12 exists. Levels from 100 up
        // don't enlarge the list and end in the early return below.
        if (m == c.mode && c.level < kMostLevels) count = std::max(count, c.level + 1);
        gps.levelRoots(m) = entries(scene, kLevelRoots[m], "level", count);
        gps.spawnPoints(m) = entries(scene, kSpawnRoots[m], "", count);
        objectiveList(objectives, m).assign(static_cast<std::size_t>(count), "");
    }
    // A saved 250 is cut to 99 and gives 100 entries; a negative one falls back to the file count.
    const int routeLevel = engine.prefs().getInt(SaveKeys::selectedLevel(0));
    // A saved INT_MAX must not overflow: clamp before adding one.
    instructions.text.assign(static_cast<std::size_t>(std::max(
                                 catalog.levelCount(0), std::min(routeLevel, kMostLevels - 1) + 1)),
                             "");
    // Out of range: the director reports the saved index.
    if (c.level < 0 || c.level >= static_cast<int>(gps.levelRoots(c.mode).size())) return {};

    // The roots, spawn points and objectives of a mode share one count, so this index fits all
    // three.
    const auto at = static_cast<std::size_t>(c.level);
    Placement start = roadStart(env);
    if (const auto spec = catalog.loadLevel(c.mode, c.level, engine.log())) {
        LevelBuilder::build(*spec, *gps.levelRoots(c.mode)[at], engine);
        start = spec->spawn;
        objectiveList(objectives, c.mode)[at] = spec->objective;
        // The panel reads the route level's key in every mode.
        if (routeLevel >= 0 && routeLevel < kMostLevels)
            instructions.text[static_cast<std::size_t>(routeLevel)] = spec->instruction;
    }
    // The spawn object gets the raised position, while the caller gets `start` still on the
    // ground.
    placeSpawn(*gps.spawnPoints(c.mode)[at], start);
    return start;
}

}  // namespace bl
