/*
 * Checks the way stop zones get from level file text into a running scene. The tests wrap zone
 * entries in a small valid level, let the parser validate it, and build the result with the stop
 * behaviour installed. They then look at the finished objects by path: the behaviour, the door it
 * refers to, and the brushes or pump that belong to certain tags. The installation has to come
 * before the scene is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "route/level1trigger.h"
#include "scenes/RouteZones.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelFile.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

class RouteZonesTest : public EngineFixture {
  protected:
    // Gives the parser the rest of a complete level, so a test states just its zones. The prop
    // named "house" is there for a zone's door field to refer to. The argument is pasted between
    // the brackets as it stands, so several zones must bring their own commas.
    static std::string levelText(const std::string& zones) {
        return R"({"format": 1, "environment": 0, "objective": "o", "instruction": "i",
            "spawn": {"position": [0, 0, 0], "heading": 0},
            "roads": [{"name": "r", "points": [[0, 0, 10], [0, 100, 10]]}],
            "props": [{"prefab": "building", "name": "house", "position": [20, 0, 50]}],
            "zones": [)" +
               zones + "]}";
    }
    // Throws with the path when nothing is there, so callers can use the reference at once.
    GameObject& at(const std::string& path) {
        GameObject* g = engine->findPath(path, true);
        if (!g) throw std::runtime_error("no " + path);
        return *g;
    }
};

// The door field holds a name in the file and must become a reference to the built prop. The fuel
// zone has no such field and must still build without an error, its door left empty.
TEST_F(RouteZonesTest, LevelFilesPlaceStopZonesWithTheirDoor) {
    const auto level = LevelFile::parse(
        levelText(R"({"name": "greet", "tag": "door", "position": [0, 1, 50], "size": [8, 3, 8],
                      "behaviour": "level1trigger", "fields": {"door": "house"}},
                     {"name": "fuel", "tag": "FuelRefill", "position": [0, 1, 90],
                      "size": [8, 3, 8], "behaviour": "level1trigger"})"),
        "stops.json", nullptr, engine->log());
    ASSERT_TRUE(level);
    RouteZones::install(*engine);
    loadScene([&](Scene& s) {
        PhysicsWorld::install(s.engine());
        LevelBuilder::build(*level, s.createRoot("level"), s.engine());
    });
    auto* greet = at("level/Zones/greet").getComponent<level1trigger>();
    ASSERT_TRUE(greet);
    EXPECT_TRUE(greet->door);
    EXPECT_EQ(greet->door->name(), "house");
    auto* fuel = at("level/Zones/fuel").getComponent<level1trigger>();
    ASSERT_TRUE(fuel);
    EXPECT_FALSE(fuel->door);
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(RouteZonesTest, AStopBehaviourOnAnotherTagIsRefusedByTheValidator) {
    // Nothing is installed or built here: the parser alone must refuse the zone, by returning no
    // level and logging the reason.
    const auto level = LevelFile::parse(
        levelText(R"({"name": "x", "tag": "Complete", "position": [0, 1, 50], "size": [8, 3, 8],
                      "behaviour": "level1trigger"})"),
        "stops.json", nullptr, engine->log());
    EXPECT_FALSE(level);
    EXPECT_TRUE(loggedError("'Complete' is not a tag the level1trigger behaviour works on"));
}

TEST_F(RouteZonesTest, TheWashZonesGetSpinningBrushesAndTheFuelStopItsPump) {
    const struct {
        const char* tag;
        // Paths below the zone that must exist and paths that must not. The gantry is expected at
        // "w" and the roller at "m" and "n", while "CarWash" gets neither brushes nor a pump
        // although it is a stop too.
        std::vector<std::string> has, lacks;
    } cases[] = {
        {"w",
         {"brushes/brushL", "brushes/brushR", "brushes/gantry"},
         {"brushes/roller", "fuelpump"}},
        {"m", {"brushes/brushL", "brushes/brushR", "brushes/roller"}, {"fuelpump"}},
        {"n", {"brushes/brushL", "brushes/brushR", "brushes/roller"}, {"fuelpump"}},
        {"FuelRefill", {"fuelpump/body", "fuelpump/hose"}, {"brushes"}},
        {"CarWash", {}, {"brushes", "fuelpump"}},
        {"PassengerPick", {}, {"brushes", "fuelpump"}},
    };
    std::string zones;
    // The comma goes in front of every entry but the first, since JSON allows none after the last.
    // The tag doubles as the zone's name, which is what the paths below are built from.
    for (const auto& c : cases)
        zones += std::string(zones.empty() ? "" : ",") + R"({"name": ")" + c.tag +
                 R"(", "tag": ")" + c.tag +
                 R"(", "position": [0, 1, 50], "size": [8, 3, 8], "behaviour": "level1trigger"})";
    const auto level = LevelFile::parse(levelText(zones), "stops.json", nullptr, engine->log());
    ASSERT_TRUE(level);
    RouteZones::install(*engine);
    loadScene([&](Scene& s) {
        PhysicsWorld::install(s.engine());
        LevelBuilder::build(*level, s.createRoot("level"), s.engine());
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const std::string zone = std::string("level/Zones/") + c.tag + "/";
        for (const auto& path : c.has)
            EXPECT_NE(engine->findPath(zone + path, true), nullptr) << path;
        for (const auto& path : c.lacks)
            EXPECT_EQ(engine->findPath(zone + path, true), nullptr) << path;
    }
    // The brushes turn on their own, the way each one spins.
    Transform& spinner = at("level/Zones/w/brushes/brushL/spinner").transform();
    // Kept as a copy, because the spinner's rotation changes during the steps that follow.
    const glm::quat before = spinner.localRotation();
    step(12);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // below 0.99 means a turn of more than about 16 degrees. The absolute value is needed because
    // a quaternion and its negative stand for the same rotation.
    EXPECT_LT(std::abs(glm::dot(before, spinner.localRotation())), 0.99f);
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

}  // namespace
}  // namespace bl::test
