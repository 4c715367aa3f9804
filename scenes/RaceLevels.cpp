/*
 * Fills the race manager's per-level arrays and returns the titles, camera points and grid
 * position that the display and the introduction's camera use. The saved level number picks the
 * one level file to read: that level gets its real markers, path and confetti, the others get
 * empty objects. The arrays run parallel, one entry per level at the same index. The landmarks are
 * created before the level loop because the built level moves them, and the opponents are wired
 * after it because they need the finished paths. The manager's buses and opponents must already be
 * in place.
 */
#include "scenes/RaceLevels.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/OpponentDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "race/gearshiftgameplay.h"
#include "scenes/BusPrefabs.h"
#include "scenes/ConfettiBurst.h"
#include "scenes/GameplayLevels.h"
#include "scenes/Landmarks.h"
#include "scenes/RaceScenery.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelCatalog.h"
#include "scenes/levels/RaceBuilder.h"
#include "scenes/levels/RaceFile.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

// Limits how far a saved level number can stretch the arrays: a saved 5000 does not create 5001
// level roots.
constexpr int kMostLevels = 100;
constexpr float kLift = BusPrefabs::kVehicleRestHeight + GameplayLevels::kSpawnLift;
constexpr float kConfettiHeight = 4.0f;

// The saved race level's file, read with its environment; one error line when it is missing.
std::optional<LevelData> savedLevel(const LevelCatalog& catalog, int lvl, Log& log) {
    auto spec = catalog.loadLevel(SaveKeys::kRaceMode, lvl, log);
    // `builtLevel` dereferences the race section unchecked, so a file without one is turned away
    // here and its level is set up empty.
    if (spec && !spec->race) {
        log.error(spec->file + ": /race: missing (expected the race's starts, finish and path)");
        return std::nullopt;
    }
    return spec;
}

// Empty markers and an empty path for a level that is not built.
void emptyLevel(gearshiftgameplay& race, GameObject& root) {
    // Each marker and path array gets exactly one entry, which keeps its index equal to the level
    // number. The caller adds the confetti entry.
    GameObject& markers = root.createChild("Markers");
    race.PlayerStartposition.emplace_back(markers.createChild("PlayerStart"));
    race.EnemyStartPosition.emplace_back(markers.createChild("EnemyStart"));
    race.PlayerEndPosition.emplace_back(markers.createChild("PlayerEnd"));
    race.waypointsContainer.emplace_back(root.createChild("opponentpath"));
}

void confetti(gearshiftgameplay& race, GameObject& root, const glm::vec3& at) {
    GameObject& g = root.createChild("CONFETTIPARTICLE");
    g.transform().setPosition(at + glm::vec3(0.0f, kConfettiHeight, 0.0f));
    ParticleSystem::Settings s = ConfettiBurst::settings();
    s.burst *= 3;
    // The cap has to grow with the tripled burst: a burst of 40 becomes 120 and gets room for at
    // least 170 particles.
    s.maxParticles = std::max(s.maxParticles, s.burst + 50);
    s.speed *= 1.6f;
    g.addComponent<ParticleSystem>(s);
    g.setActive(false);
    race.CONFETTIPARTICLE.emplace_back(g);
}

void landmarks(gearshiftgameplay& race, Scene& scene) {
    GameObject& root = scene.createRoot("Landmarks");
    race.eifkle = Landmarks::build(root, "eifkle");
    race.pissa = Landmarks::build(root, "pissa");
    race.masjis = Landmarks::build(root, "masjis");
    race.minar = Landmarks::build(root, "minar");
}

void placeLandmarks(gearshiftgameplay& race, const RaceData& data) {
    // The levels share one set of four objects, which `landmarks` must have created first. A
    // landmark the file does not list stays where it was built, and of two entries with the same
    // name the later one wins.
    for (const RaceData::Landmark& l : data.landmarks) {
        const Ref<GameObject>* g = l.name == "eifkle"   ? &race.eifkle
                                   : l.name == "pissa"  ? &race.pissa
                                   : l.name == "masjis" ? &race.masjis
                                                        : &race.minar;
        (*g)->transform().setPosition(l.placement.position);
        (*g)->transform().setEulerAngles({0.0f, l.placement.heading, 0.0f});
        (*g)->transform().setLocalScale(glm::vec3(l.scale));
    }
}

// The saved level, built with its race content; fills the level's entries of every array.
void builtLevel(gearshiftgameplay& race, GameObject& root, const LevelData& spec,
                RaceLevels::Made& out, std::size_t at) {
    LevelBuilder::build(spec, root, root.engine());
    const RaceData& data = *spec.race;
    const RaceBuilder::Made m = RaceBuilder::build(spec, data, root, kLift);
    race.PlayerStartposition.emplace_back(m.playerStart);
    race.EnemyStartPosition.emplace_back(m.enemyStart);
    race.PlayerEndPosition.emplace_back(m.playerEnd);
    race.waypointsContainer.emplace_back(m.opponentPath);
    // Written by index, so `at` must lie within the sizes assigned in `RaceLevels::build`. The
    // arrays above are appended to instead and rely on the levels arriving in order.
    race.objectivetext[at] = spec.objective;
    out.titles.start[at] = data.start;
    out.titles.destination[at] = data.destination;
    out.camera = data.camera;
    out.grid = spec.spawn.position;
    placeLandmarks(race, data);
    confetti(race, root, data.confetti);
}

void buildEnvironment(Scene& scene, const LevelCatalog& catalog) {
    GameObject& circuit = scene.createRoot("circuit");
    // Looked up with 0 instead of the saved level, so the circuit does not change with it. If the
    // environment cannot be loaded, the "circuit" root stays empty.
    const int env = LevelCatalog::environmentOf(SaveKeys::kRaceMode, 0);
    if (const auto spec = catalog.loadEnvironment(env, scene.engine().log()))
        LevelBuilder::buildEnvironment(*spec, circuit, scene.engine());
}

// Every opponent takes the saved level's path and paces itself on the player bus's maximum
// speed (the driver's own step draws the offsets from the seeded source).
void wireOpponents(gearshiftgameplay& race, int lvl, Engine& engine) {
    const int bus = engine.prefs().getInt(SaveKeys::kCurrentBus);
    // A saved bus number outside the list gives a null player; the opponents still receive their
    // paths.
    VehicleController* player =
        CheckedAccess::contains(race.bus.size(), bus)
            ? race.bus[static_cast<std::size_t>(bus)]->getComponent<VehicleController>()
            : nullptr;
    for (const auto& rival : race.busoponent)
        if (auto* driver = rival->getComponent<OpponentDriver>()) {
            driver->levelPaths = race.waypointsContainer;
            driver->raceLevel = lvl;
            // The index is unchecked here: the caller has tested `lvl` against the count, and the
            // level loop has added one path per level.
            driver->waypointsContainer = race.waypointsContainer[static_cast<std::size_t>(lvl)];
            driver->player = player;
        }
}

}  // namespace

RaceLevels::Made RaceLevels::build(Scene& scene, gearshiftgameplay& race) {
    Engine& engine = scene.engine();
    const LevelCatalog& catalog = LevelCatalog::install(engine);
    const int lvl = engine.prefs().getInt(SaveKeys::selectedLevel(SaveKeys::kRaceMode));
    int count = catalog.levelCount(SaveKeys::kRaceMode);
    // Makes room for the saved level even when the catalog counts fewer: with 5 levels and a saved
    // 7 the count becomes 8, so index 7 exists. A negative number, or one from 100 up, leaves the
    // count alone.
    if (lvl >= 0 && lvl < kMostLevels) count = std::max(count, lvl + 1);
    const auto n = static_cast<std::size_t>(count);
    Made out;
    out.titles.start.assign(n, "");
    out.titles.destination.assign(n, "");
    race.objectivetext.assign(n, "");

    buildEnvironment(scene, catalog);
    race.enviro = RaceScenery::build(scene);
    landmarks(race, scene);
    // An out-of-range number reads no file, and then every level comes out empty.
    const std::optional<LevelData> spec =
        lvl >= 0 && lvl < count ? savedLevel(catalog, lvl, engine.log()) : std::nullopt;
    GameObject& levels = scene.createRoot("RaceLevels");
    for (std::size_t i = 0; i < n; ++i) {
        GameObject& root = levels.createChild("level" + std::to_string(i));
        race.level.emplace_back(root);
        if (spec && static_cast<int>(i) == lvl) {
            builtLevel(race, root, *spec, out, i);
        } else {
            emptyLevel(race, root);
            GameObject& quiet = root.createChild("CONFETTIPARTICLE");
            quiet.setActive(false);
            race.CONFETTIPARTICLE.emplace_back(quiet);
        }
        // Every root ends inactive, the built one included.
        root.setActive(false);
    }
    if (lvl >= 0 && lvl < count) wireOpponents(race, lvl, engine);
    // A flight needs two points to run between. This also covers a level that was not built:
    // `grid` is then still the origin, and these two points lie on opposite sides of it.
    if (out.camera.size() < 2) out.camera = {{-30, 25, -60}, {30, 25, 60}};
    return out;
}

}  // namespace bl
