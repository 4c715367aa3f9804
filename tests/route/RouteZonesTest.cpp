#include <gtest/gtest.h>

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
    static std::string levelText(const std::string& zones) {
        return R"({"format": 1, "environment": 0, "objective": "o", "instruction": "i",
            "spawn": {"position": [0, 0, 0], "heading": 0},
            "roads": [{"name": "r", "points": [[0, 0, 10], [0, 100, 10]]}],
            "props": [{"prefab": "building", "name": "house", "position": [20, 0, 50]}],
            "zones": [)" +
               zones + "]}";
    }
    GameObject& at(const std::string& path) {
        GameObject* g = engine->findPath(path, true);
        if (!g) throw std::runtime_error("no " + path);
        return *g;
    }
};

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
    const auto level = LevelFile::parse(
        levelText(R"({"name": "x", "tag": "Complete", "position": [0, 1, 50], "size": [8, 3, 8],
                      "behaviour": "level1trigger"})"),
        "stops.json", nullptr, engine->log());
    EXPECT_FALSE(level);
    EXPECT_TRUE(loggedError("'Complete' is not a tag the level1trigger behaviour works on"));
}

}  // namespace
}  // namespace bl::test
