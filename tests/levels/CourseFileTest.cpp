/*
 * Covers groups, hills and manoeuvres of a level file, first as parsed data and then as built
 * objects. One small course is read whole, then with a single edit per case that must give one
 * exact error line. CourseBuildTest builds the same course into a scene, looks objects up by path
 * and casts rays to measure the ground. The expected numbers come from the course text, so the two
 * have to change together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelFile.h"
#include "scenes/levels/LevelLayout.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

using nlohmann::json;

// A small course: a bay, cones and a checkpoint on a hill, the cones and the bay's zone under
// the group "course", which sits in the group "outer"; a way backwards into the bay.
const char* kCourse = R"({
  "format": 1, "environment": 1, "objective": "PARK", "instruction": "Back in",
  "spawn": {"position": [0, 0, -40], "heading": 0},
  "roads": [{"name": "main", "points": [[0, -50, 8], [0, 50, 8]]}],
  "zones": [
    {"name": "bay", "tag": "Complete", "position": [10, 1.5, 20], "heading": 90, "size": [4, 3, 13]},
    {"name": "check", "tag": "w", "position": [0, 2.5, 0], "size": [8, 5, 2]}
  ],
  "props": [{"prefab": "cone", "row": {"from": [3, 0, -10], "to": [3, 0, -2], "count": 3}}],
  "hills": [{"name": "hill", "from": [0, -10], "to": [0, 30], "width": 10, "rise": 1.5, "ramp": 15}],
  "groups": [{"name": "outer", "members": ["course"]},
             {"name": "course", "members": ["cone0", "cone1", "cone2", "bay", "hill"]}],
  "manoeuvres": [{"zone": "bay", "legs": [
    {"gear": "drive", "points": [[0, 10], [0, 26]]},
    {"gear": "reverse", "width": 6, "points": [[0, 26], [4, 22], [12, 20]]}]}]
})";

// The environment that parse checks the course against: its index matches the course's
// "environment": 1, and 200 m a side puts the map's edge at 100 m from the centre, as the
// off-the-map case expects.
EnvironmentData smallGround() {
    EnvironmentData env;
    env.index = 1;
    env.ground.size = {200.0f, 200.0f};
    return env;
}

// Errors only, in the order they were logged, so other log lines do not count against a case.
std::vector<std::string> errorsOf(const Log& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == Log::Level::Error) out.push_back(l.text);
    return out;
}

TEST(CourseFileTest, GroupsHillsAndManoeuvresRead) {
    Log log;
    const EnvironmentData env = smallGround();
    const auto level = LevelFile::parse(kCourse, "c.json", &env, log);
    ASSERT_TRUE(level) << errorsOf(log).front();
    ASSERT_EQ(level->groups.size(), 2u);
    // Groups keep the order of the file, so index 1 is "course" although it sits inside "outer".
    EXPECT_EQ(level->groups[1].members.size(), 5u);
    ASSERT_EQ(level->hills.size(), 1u);
    // A rise of 1.5 m over a 15 m ramp: atan(0.1) is 5.71 degrees.
    EXPECT_NEAR(level->hills[0].slope(), 5.71f, 0.01f);
    EXPECT_FLOAT_EQ(level->hills[0].heightAt({0, 10}), 1.5f);      // on the top
    EXPECT_FLOAT_EQ(level->hills[0].heightAt({0, -2.5f}), 0.75f);  // half-way up
    EXPECT_FLOAT_EQ(level->hills[0].heightAt({6, 20}), 0.0f);      // beside it
    ASSERT_EQ(level->manoeuvres.size(), 1u);
    EXPECT_FALSE(level->manoeuvres[0].legs[0].reverse);
    EXPECT_TRUE(level->manoeuvres[0].legs[1].reverse);
    // Only the reverse leg states a width; the drive leg reads as 8 without one.
    EXPECT_FLOAT_EQ(level->manoeuvres[0].legs[0].width, 8.0f);
    EXPECT_FLOAT_EQ(level->manoeuvres[0].legs[1].width, 6.0f);
}

TEST(CourseFileTest, EachBrokenCoursePartIsOneErrorLine) {
    // The edit gets the whole level, and what names the case in the trace when it fails.
    struct Broken {
        const char* what;
        std::function<void(json&)> edit;
        const char* line;
    };
    // Several lines carry numbers worked out from the course. "course" has members 0 to 4, so a
    // pushed name is reported at 5. A rise of 3 m over the 15 m ramp is atan(0.2), 11.3 degrees,
    // while 8 degrees allow tan(8) * 15, about 2.1 m.
    const std::vector<Broken> cases{
        {"group member unknown", [](json& j) { j["groups"][1]["members"][0] = "cone9"; },
         "c.json: /groups/1/members/0: no object named 'cone9' in this level (expected the name "
         "of a zone, traffic set, path, prop, hill or group)"},
        {"group name taken", [](json& j) { j["groups"][0]["name"] = "bay"; },
         "c.json: /groups/0/name: the name 'bay' is already used in this level (expected one name "
         "per zone, traffic set, path, hill and group)"},
        {"group without members", [](json& j) { j["groups"][0]["members"] = json::array(); },
         "c.json: /groups/0/members: expected at least one member name"},
        {"member in two groups", [](json& j) { j["groups"][0]["members"].push_back("cone1"); },
         "c.json: /groups/1/members/1: 'cone1' is already in the group 'outer' (expected each "
         "object in one group at most)"},
        {"groups in a loop", [](json& j) { j["groups"][1]["members"].push_back("outer"); },
         "c.json: /groups/1/members/5: 'outer' holds the group 'course' already (expected groups "
         "inside groups without a loop)"},
        {"group holding itself", [](json& j) { j["groups"][0]["members"][0] = "outer"; },
         "c.json: /groups/0/members/0: a group cannot hold itself"},
        {"misspelt group field", [](json& j) { j["groups"][0]["member"] = 1; },
         "c.json: /groups/0/member: unknown field (expected one of name, members)"},
        {"hill too steep", [](json& j) { j["hills"][0]["rise"] = 3; },
         "c.json: /hills/0/rise: ramps of 11.3 degrees are too steep for a bus (expected at most "
         "8: a rise of at most 2.1 m over this ramp)"},
        {"hill too short",
         [](json& j) {
             // From z -10 to 10 is 20 m, too short for a ramp up and a ramp down of 15 m each.
             j["hills"][0]["to"] = json::array({0, 10});
         },
         "c.json: /hills/0/to: the hill is 20 m long (expected at least twice its ramp, 30 m)"},
        {"hill off the map",
         [](json& j) {
             // At 140 m the hill is long enough, so only its end beyond z 100 is wrong.
             j["hills"][0]["to"] = json::array({0, 130});
         },
         "c.json: /hills/0/to: (0, 130) is off the map (expected x from -100 to 100 and z from "
         "-100 to 100)"},
        {"manoeuvre for no zone", [](json& j) { j["manoeuvres"][0]["zone"] = "bays"; },
         "c.json: /manoeuvres/0/zone: no zone named 'bays' in this level (expected the name of "
         "a zone)"},
        {"unknown gear", [](json& j) { j["manoeuvres"][0]["legs"][1]["gear"] = "back"; },
         "c.json: /manoeuvres/0/legs/1/gear: unknown gear 'back' (expected one of 'drive', "
         "'reverse')"},
        {"legs that do not join",
         [](json& j) {
             // The drive leg ends at (0, 26), and the next leg has to start at that point.
             j["manoeuvres"][0]["legs"][1]["points"][0] = json::array({0, 24});
         },
         "c.json: /manoeuvres/0/legs/1/points/0: the leg starts at (0, 24) (expected where the "
         "leg before it ends, (0, 26))"},
        {"ending outside the zone",
         [](json& j) {
             // Heading 90 turns the bay's 13 m side along x, so its box spans x 3.5 to 16.5 and z
             // 18 to 22. The point (4, 16) fits in x but misses in z, while the original end (12,
             // 20) is inside.
             j["manoeuvres"][0]["legs"][1]["points"][2] = json::array({4, 16});
         },
         "c.json: /manoeuvres/0/legs/1/points: the last leg ends at (4, 16), outside the zone "
         "'bay' (expected a point in its box)"},
        {"a leg of one point", [](json& j) { j["manoeuvres"][0]["legs"][0]["points"].erase(1); },
         "c.json: /manoeuvres/0/legs/0/points: expected at least 2 points [x, z]"},
        {"two manoeuvres for one zone",
         [](json& j) { j["manoeuvres"].push_back(j["manoeuvres"][0]); },
         "c.json: /manoeuvres/1/zone: the zone 'bay' has a manoeuvre already (expected one per "
         "zone)"},
    };
    const EnvironmentData env = smallGround();
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case, so that each level has one fault only.
        json j = json::parse(kCourse);
        c.edit(j);
        Log log;
        EXPECT_FALSE(LevelFile::parse(j.dump(), "c.json", &env, log));
        EXPECT_EQ(errorsOf(log), std::vector<std::string>{c.line});
    }
}

// Builds the course into a scene with a physics world. The layout pointer refers to what
// LevelBuilder::build returned and is null until build() has run.
class CourseBuildTest : public EngineFixture {
  protected:
    void build() {
        const EnvironmentData env = smallGround();
        auto level = LevelFile::parse(kCourse, "c.json", &env, engine->log());
        // A failed ASSERT leaves only this helper, not the calling test, and layout then stays
        // null.
        ASSERT_TRUE(level);
        loadScene([&](Scene& s) {
            PhysicsWorld::install(s.engine());
            layout = &LevelBuilder::build(*level, s.createRoot("level"), s.engine());
        });
        step();
    }
    GameObject* at(const std::string& path) { return engine->findPath(path, true); }
    // Casts from 20 m up down to -20 m. A miss gives -1, well away from the heights the tests
    // expect, so it cannot pass for ground.
    float groundUnder(float x, float z) {
        auto hit = PhysicsWorld::of(*engine).raycast({x, 20.0f, z}, {0, -1, 0}, 40.0f);
        return hit ? hit->point.y : -1.0f;
    }
    LevelLayout* layout = nullptr;
};

TEST_F(CourseBuildTest, AGroupRootHoldsItsMembersAndTakesThemAlongWhenDestroyed) {
    build();
    ASSERT_TRUE(at("level/outer/course/cone0"));
    EXPECT_TRUE(at("level/outer/course/bay"));
    EXPECT_TRUE(at("level/outer/course/hill/up"));
    // A grouped prop hangs under its group instead of the usual Props root.
    EXPECT_FALSE(at("level/Props/cone0"));
    // Moved without moving: the cone stands where the file put it.
    EXPECT_NEAR(at("level/outer/course/cone2")->transform().position().z, -2.0f, 1e-4f);
    EXPECT_EQ(layout->manoeuvres.size(), 1u);
    engine->destroy(*engine->find("outer"));
    step();
    EXPECT_FALSE(engine->find("cone0"));
    EXPECT_FALSE(engine->find("bay"));
    EXPECT_FALSE(engine->find("course"));
    // "check" belongs to no group, so destroying "outer" must leave it in place.
    EXPECT_TRUE(at("level/Zones/check"));
}

TEST_F(CourseBuildTest, AHillIsSolidGroundAtItsHeightAndItsMarksLieOnIt) {
    build();
    // Up the ramp, along the top, down the far ramp (the hill runs from z -10 to 30).
    struct Probe {
        float z, height;
    };
    // Heights along the 15 m ramps: 7.5 m in gives half of 1.5, the top gives 1.5, and 3 m before
    // the far end gives 3 / 15 * 1.5 = 0.3. At x 2 the ray falls within the hill's 5 m half-width.
    for (const Probe p :
         {Probe{-10.0f + 7.5f, 0.75f}, Probe{10.0f, 1.5f}, Probe{30.0f - 3.0f, 0.3f}}) {
        SCOPED_TRACE(p.z);
        EXPECT_NEAR(groundUnder(2.0f, p.z), p.height, 0.02f);
    }
    const GameObject* mark = at("level/Zones/check/plane colou f");
    ASSERT_TRUE(mark);
    // The checkpoint at z 0 is on the ramp's upper part: 1 m up, tilted with the slope.
    EXPECT_NEAR(mark->transform().position().y, 1.05f, 0.01f);
    // The ground rises towards +z, so the mark's up vector leans back towards -z by the sine of
    // the slope, about 0.1.
    EXPECT_NEAR(mark->transform().up().z, -std::sin(std::atan2(1.5f, 15.0f)), 1e-3f);
}

}  // namespace
}  // namespace bl::test
