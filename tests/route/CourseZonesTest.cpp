/*
 * Checks that a level written as JSON puts the parking and school scripts on its zones, and that
 * wrong tags or object names are refused. The good text is parsed, the route behaviours are
 * installed, and the level is built into a scene where the zones are looked up by path. The
 * failing cases edit that same text and stop at parsing, so they need no scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/PhysicsWorld.h"
#include "route/mode3trigger.h"
#include "route/parkingtrigger.h"
#include "scenes/RouteZones.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelFile.h"
#include "scenes/levels/ZoneBehaviours.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// A parking gate with its arm, a barrier, a school checkpoint and a back-to-spot zone.
std::string courseFile(const std::string& gateBehaviour = "parkingtrigger") {
    // The text is cut in two around the gate's behaviour name. The gate's "barrier" field refers
    // to the prop called "arm" at the end, which the builder has to turn into an object reference.
    return R"({"format": 1, "environment": 2, "objective": "PARK", "instruction": "Slowly",
      "spawn": {"position": [0, 0, -20], "heading": 0},
      "roads": [{"name": "lane", "points": [[0, -30, 8], [0, 30, 8]]}],
      "zones": [
        {"name": "gate", "tag": "opengate", "position": [0, 1.5, -10], "size": [6, 3, 1],
         "behaviour": ")" +
           gateBehaviour + R"(", "fields": {"barrier": "arm"}},
        {"name": "post", "tag": "barrier", "position": [3, 1.5, 0], "size": [1, 3, 1],
         "behaviour": "parkingtrigger"},
        {"name": "w", "tag": "w", "position": [0, 1.5, 10], "size": [6, 3, 1],
         "behaviour": "mode3trigger"},
        {"name": "back", "tag": "BackToSpot", "position": [0, 1.5, 20], "size": [4, 3, 6],
         "behaviour": "mode3trigger"}
      ],
      "props": [{"prefab": "barrier", "name": "arm", "position": [0, 0, -10]}]})";
}

class CourseZonesTest : public EngineFixture {
  protected:
    void build(const std::string& text) {
        auto level = LevelFile::parse(text, "t.json", nullptr, engine->log());
        // Parsing reports its reason through the log, so the last log line serves as the failure
        // message.
        ASSERT_TRUE(level) << (engine->log().lines().empty() ? ""
                                                             : engine->log().lines().back().text);
        // Installed before the scene is loaded, since building the zones is what puts the scripts
        // on them.
        RouteZones::install(*engine);
        loadScene([&](Scene& s) {
            PhysicsWorld::install(s.engine());
            LevelBuilder::build(*level, s.createRoot("level"), s.engine());
        });
    }
    GameObject& zone(const std::string& name) {
        GameObject* g = engine->findPath("level/Zones/" + name, true);
        if (!g) throw std::runtime_error("no zone " + name);
        return *g;
    }
};

TEST_F(CourseZonesTest, LevelFilesPutTheParkingAndSchoolScriptsOnTheirZones) {
    build(courseFile());
    auto* gate = zone("gate").getComponent<parkingtrigger>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->barrier);
    EXPECT_EQ(gate->barrier->name(), "arm");
    auto* post = zone("post").getComponent<parkingtrigger>();
    ASSERT_NE(post, nullptr);
    EXPECT_FALSE(post->barrier) << "only the gate names an arm";
    EXPECT_NE(zone("w").getComponent<mode3trigger>(), nullptr);
    EXPECT_NE(zone("back").getComponent<mode3trigger>(), nullptr);
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(CourseZonesTest, TheValidatorKnowsTheirTagsAndFields) {
    struct Case {
        std::string text;
        const char* error;
    };
    std::string wrongTag = courseFile();
    // The counts 10 and 16 are the lengths of the replaced texts, quotes included. The closing
    // quote after w makes the search hit the checkpoint's tag alone.
    wrongTag.replace(wrongTag.find("\"tag\": \"w\""), 10, "\"tag\": \"opengate\"");
    std::string unknownArm = courseFile();
    unknownArm.replace(unknownArm.find("\"barrier\": \"arm\""), 16, "\"barrier\": \"arn\"");
    const Case cases[] = {
        {wrongTag, "'opengate' is not a tag the mode3trigger behaviour works on"},
        {unknownArm, "/zones/0/fields/barrier: no object named 'arn' in this level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_FALSE(LevelFile::parse(c.text, "t.json", nullptr, engine->log()));
        // Both cases write to one log, but their messages differ, so the first can't satisfy the
        // second.
        EXPECT_TRUE(loggedError(c.error));
    }
}

}  // namespace
}  // namespace bl::test
