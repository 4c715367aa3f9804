/*
 * Loads the real level and environment files, and the test levels, through LevelCatalog and checks
 * that they can be played. One pass covers what all levels share: numbering without gaps, a start
 * on a road and zones that can be reached from it. Further tests add what route levels, race
 * tracks and the test levels must hold. A failure here usually points at a data file, so the
 * checks print the catalog's error lines or trace the level's file name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <glm/glm.hpp>

#include "platform/core/Log.h"
#include "scenes/levels/LevelCatalog.h"
#include "scenes/levels/RoadGraph.h"

namespace bl::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = BUSLINE_SOURCE_DIR;

// Joins the error lines into one text, to be shown when a load fails.
std::string errors(const Log& log) {
    std::string out;
    for (const auto& l : log.lines())
        if (l.level == Log::Level::Error) out += l.text + "\n";
    return out;
}

// What every level must satisfy to be playable: the bus starts on a road, and every zone is on
// or beside a road joined to the one the bus starts on.
void checkPlayable(const LevelData& level) {
    SCOPED_TRACE(level.file);
    std::vector<RoadData> roads = level.roads;
    // Both sets go into one graph, since a level may be driven partly on its environment's roads.
    // With the level's own roads alone, a zone reached over a shared road would count as cut off.
    roads.insert(roads.end(), level.sharedRoads.begin(), level.sharedRoads.end());
    const RoadGraph graph(roads);
    const auto start = graph.nearest(level.spawn.position);
    // A failed ASSERT leaves this function but not its caller, so the remaining levels are still
    // checked.
    ASSERT_TRUE(start);
    EXPECT_LE(start->distance, start->width * 0.5f) << "the spawn point is off the road";
    for (const ZoneData& z : level.zones) {
        const auto spot = graph.nearest(z.placement.position);
        ASSERT_TRUE(spot);
        // Looser than for the spawn point: the full width instead of half, so by an 8 m road a
        // zone may be centred up to 8 m from the middle line, while the bus must start within 4 m.
        EXPECT_LE(spot->distance, spot->width) << "zone " << z.name << " is away from the roads";
        EXPECT_TRUE(graph.connected(start->segment, spot->segment))
            << "no road joins the spawn point to zone " << z.name;
        EXPECT_FALSE(graph.route(level.spawn.position, z.placement.position).empty());
    }
    EXPECT_FALSE(level.objective.empty());
    EXPECT_FALSE(level.instruction.empty());
}

bool hasTag(const LevelData& level, const std::string& tag) {
    for (const ZoneData& z : level.zones)
        if (z.tag == tag) return true;
    return false;
}

TEST(ShippedFilesTest, EveryEnvironmentReads) {
    // Without a folder argument the catalog reads the shipped data.
    const LevelCatalog shipped;
    for (int e = 0; e < LevelCatalog::kEnvironments; ++e) {
        Log log;
        const auto env = shipped.loadEnvironment(e, log);
        ASSERT_TRUE(env) << errors(log);
        EXPECT_FALSE(env->roads.empty()) << env->file;
    }
}

TEST(ShippedFilesTest, EveryShippedAndTestLevelReadsAndCanBePlayed) {
    int levels = 0;
    for (const fs::path& dir :
         {LevelCatalog::shippedDataDir() / "levels", kSource / "tests/fixtures/levels"}) {
        const LevelCatalog catalog(dir);
        for (int mode = 0; mode < LevelCatalog::kModes; ++mode) {
            // Every file of the set must be counted: no gaps in the numbering.
            std::error_code ec;
            int files = 0;
            // With `ec` a missing folder gives an empty loop instead of an exception, and the
            // count stays 0. With files 00, 01 and 03 the loop counts 3 but levelCount stops at
            // the gap with 2, so the check below fails.
            for (const auto& f : fs::directory_iterator(dir / LevelCatalog::setName(mode), ec))
                files += f.path().extension() == ".json";
            ASSERT_EQ(catalog.levelCount(mode), files) << dir << " " << LevelCatalog::setName(mode);
            for (int n = 0; n < files; ++n, ++levels) {
                Log log;
                const auto level = catalog.loadLevel(mode, n, log);
                ASSERT_TRUE(level) << errors(log);
                checkPlayable(*level);
            }
        }
    }
    // Guards against passing on nothing: with empty folders the loops above would check no level
    // at all.
    EXPECT_GE(levels, 4);
}

// Compares the whole name. Props from a row carry an index, such as cone4, so the bare prefab name
// does not find them.
bool hasProp(const LevelData& level, const std::string& name) {
    for (const PropData& p : level.props)
        if (p.name == name) return true;
    return false;
}

// Each route level ends at the stop its number plays, and the finish takes away one scene
// object of the level: the stop tags it must place and that object, by level.
TEST(ShippedFilesTest, EveryRouteLevelPlacesItsStopAndWhatItsFinishRemoves) {
    struct Row {
        std::vector<std::string> stops;
        const char* removed;
    };
    // The row index is the level number, so the order matters.
    const std::vector<Row> rows = {
        {{"CarWash", "w", "m", "n", "CarWashEnd"}, "buslivegarage"},
        {{"PassengerPick"}, "buslivegarage"},
        {{"door", "door1", "DropPoint"}, "pakindoborder"},
        {{"FuelRefill"}, "buslivegarage"},
        {{"BackToSpot"}, "buslivegarage"},
        {{"FirstPick"}, "pakindoborder"},
        {{"AirFill"}, "buslivegarage"},
        {{"SeconedPick"}, "pakindoborder"},
        {{"ThirdPick"}, "pakindoborder"},
        {{"PassengerDrop"}, "buslivegarage"},
    };
    const LevelCatalog shipped;
    // Asserted before the loop so that each shipped level has its row; a new route level needs a
    // new row here.
    ASSERT_EQ(shipped.levelCount(0), static_cast<int>(rows.size()));
    for (std::size_t n = 0; n < rows.size(); ++n) {
        Log log;
        const auto level = shipped.loadLevel(0, static_cast<int>(n), log);
        ASSERT_TRUE(level) << errors(log);
        SCOPED_TRACE(level->file);
        for (const std::string& tag : rows[n].stops) EXPECT_TRUE(hasTag(*level, tag)) << tag;
        EXPECT_TRUE(hasProp(*level, rows[n].removed));
        EXPECT_TRUE(hasTag(*level, "Failed"));
        EXPECT_TRUE(hasTag(*level, "A"));
        EXPECT_TRUE(hasTag(*level, "B"));
        EXPECT_EQ(level->traffic.size(), 3u);
        EXPECT_FALSE(level->coins.empty());
        EXPECT_FALSE(level->roads.empty());
    }
}

// Every race track: its race content, the finish zone at the finish marker ahead of both starts,
// the opponent's path leaving from its start and ending past the finish line, the race zones,
// and the landmarks the race scene shows on that level.
TEST(ShippedFilesTest, EveryRaceTrackRunsTowardPlusZWithItsPathZonesAndLandmarks) {
    // Indexed by track number; the empty lists are tracks that show no landmark. Names must be in
    // the order of the level file, because the lists are compared as they are.
    const std::vector<std::vector<std::string>> landmarks = {
        {"eifkle", "pissa"}, {}, {"masjis", "minar"}, {}, {"eifkle", "pissa"}, {"masjis", "minar"}};
    const LevelCatalog shipped;
    ASSERT_EQ(shipped.levelCount(3), static_cast<int>(landmarks.size()));
    for (std::size_t n = 0; n < landmarks.size(); ++n) {
        Log log;
        const auto level = shipped.loadLevel(3, static_cast<int>(n), log);
        ASSERT_TRUE(level) << errors(log);
        SCOPED_TRACE(level->file);
        ASSERT_TRUE(level->race);
        const RaceData& race = *level->race;
        for (const char* tag : {"Complete", "C", "A"}) {
            EXPECT_TRUE(hasTag(*level, tag)) << tag;
        }
        EXPECT_FALSE(race.cars.empty());
        for (const ZoneData& z : level->zones) {
            if (z.tag == "Complete") {
                // The zone ends the race and the marker is separate data, so the two could drift
                // apart when a track is edited. The tag check above makes sure that at least one
                // zone is compared.
                EXPECT_LT(glm::distance(z.placement.position, race.finish.position), 3.0f);
            }
        }
        EXPECT_GT(race.finish.position.z, level->spawn.position.z + 200.0f);
        // Points into the level's own list, so it is valid as long as `level` is. It stays null
        // when no path bears the name, which the assertion below catches.
        const PathData* path = nullptr;
        for (const PathData& p : level->paths)
            if (p.name == race.opponentPath) path = &p;
        ASSERT_TRUE(path);
        EXPECT_LT(glm::distance(path->points.front(), race.opponentStart.position), 15.0f);
        // Its end lies beyond the finish line, along the way the finish faces.
        const float h = glm::radians(race.finish.heading);
        // The heading becomes a direction: 0 degrees gives (0, 0, 1), toward +z, and 90 gives (1,
        // 0, 0). A positive product means the path's end is past the finish on that side; an end 5
        // m beyond it at heading 0 gives 5.
        EXPECT_GT(glm::dot(path->points.back() - race.finish.position,
                           glm::vec3(std::sin(h), 0.0f, std::cos(h))),
                  0.0f);
        std::vector<std::string> shown;
        for (const RaceData::Landmark& l : race.landmarks) shown.push_back(l.name);
        EXPECT_EQ(shown, landmarks[n]);
    }
}

TEST(ShippedFilesTest, EachModeHasATestLevelWithFinishFailureSwitchesAndCoins) {
    const LevelCatalog fixtures(kSource / "tests/fixtures/levels");
    for (int mode = 0; mode < LevelCatalog::kModes; ++mode) {
        Log log;
        // Level 0 of each mode is the one checked, so every set in the fixtures needs a 00.json.
        const auto level = fixtures.loadLevel(mode, 0, log);
        ASSERT_TRUE(level) << errors(log);
        SCOPED_TRACE(level->file);
        EXPECT_TRUE(hasTag(*level, "Complete"));
        EXPECT_TRUE(hasTag(*level, "Failed"));
        EXPECT_TRUE(hasTag(*level, "A"));
        EXPECT_TRUE(hasTag(*level, "B"));
        // At least three, where the route levels above need exactly three.
        EXPECT_GE(level->traffic.size(), 3u);
        EXPECT_FALSE(level->coins.empty());
        EXPECT_FALSE(level->roads.empty());
    }
}

}  // namespace
}  // namespace bl::test
