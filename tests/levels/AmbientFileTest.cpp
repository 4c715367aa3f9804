/*
 * Checks how the "ambient" part of an environment file is read, and that the shipped towns obey a
 * spacing rule the parser tests do not cover. One valid JSON text is the base: it is parsed as it
 * stands to check values and defaults, then broken in one place per case to check the exact error
 * line. The last test loads the shipped levels with their environments and measures the distance
 * from lanes to stops and parked cars.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "scenes/levels/EnvironmentFile.h"
#include "scenes/levels/LevelCatalog.h"

namespace bl::test {
namespace {

using nlohmann::json;

// The names refer to one another: vehicles to the lane "loop", the switch and the perLevel entry
// to props and actors. The cases below edit entries by index and quote limits taken from here, so
// a change to this text can change their lines: a 200 m ground centred on 0 gives -100 to 100, and
// four lane points give waypoints 0 to 3.
const char* kPlace = R"({"format": 1, "name": "Flat",
    "ground": {"center": [0, 0], "size": [200, 200], "surface": "grass"},
    "props": [{"prefab": "tree", "name": "oak", "position": [5, 0, 5]}],
    "ambient": {
      "lanes": [{"name": "loop", "points": [[-20, -20], [-20, 20], [20, 20], [20, -20]]}],
      "traffic": [{"name": "cars", "vehicles": [{"kind": "car", "lane": "loop", "start": 1,
                                                  "speed": 9, "color": "#ff0000"},
                                                 {"kind": "bus", "lane": "loop"}]}],
      "passengers": [{"name": "stop", "position": [0, 0, 25], "count": 6}],
      "bystanders": [{"name": "fan", "position": [3, 0, 25], "heading": 90,
                      "animation": "Cheering1"}],
      "soldiers": [{"name": "drill", "position": [0, 0, 0], "animation": "PushUps"}],
      "radio": [{"name": "radio", "position": [0, 1.5, -20], "size": [10, 3, 4]}],
      "grounds": [{"name": "patch", "center": [50, 50], "size": [20, 20],
                   "textures": ["grass", "sand"]}],
      "switches": [{"name": "onoff", "objects": ["fan", "oak", "stop"]}],
      "perLevel": [{"name": "dressing", "levels": [null, "fan", "drill"]}]
    }})";

// Keeps error texts in logging order and drops other levels, so a warning cannot upset a
// comparison with the expected lines.
std::vector<std::string> errorsOf(const Log& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == Log::Level::Error) out.push_back(l.text);
    return out;
}

TEST(AmbientFileTest, AmbientActorsReadWithTheirDefaults) {
    Log log;
    const auto env = EnvironmentFile::parse(kPlace, "e.json", log);
    // The emptiness check matters because front() on an empty vector is undefined, and parse could
    // fail without a line.
    ASSERT_TRUE(env) << (errorsOf(log).empty() ? "" : errorsOf(log).front());
    const AmbientData& a = env->ambient;
    ASSERT_EQ(a.lanes.size(), 1u);
    EXPECT_EQ(a.lanes[0].points.size(), 4u);
    ASSERT_EQ(a.traffic.size(), 1u);
    // The file says nothing about this set being active, so this is the default.
    EXPECT_TRUE(a.traffic[0].active);
    ASSERT_EQ(a.traffic[0].vehicles.size(), 2u);
    EXPECT_EQ(a.traffic[0].vehicles[0].start, 1);
    EXPECT_FLOAT_EQ(a.traffic[0].vehicles[0].speed, 9.0f);
    EXPECT_EQ(a.traffic[0].vehicles[1].kind, "bus");
    // The bus gives no speed, so 10 is the default, unlike the car's own 9.
    EXPECT_FLOAT_EQ(a.traffic[0].vehicles[1].speed, 10.0f);
    EXPECT_EQ(a.passengers[0].count, 6);
    EXPECT_EQ(a.bystanders[0].animation, "Cheering1");
    EXPECT_FLOAT_EQ(a.bystanders[0].placement.heading, 90.0f);
    EXPECT_EQ(a.soldiers[0].animation, "PushUps");
    EXPECT_EQ(a.grounds[0].textures, (std::vector<std::string>{"grass", "sand"}));
    // A switch may mix props, here "oak", with ambient actors.
    EXPECT_EQ(a.switches[0].objects, (std::vector<std::string>{"fan", "oak", "stop"}));
    // A null level entry becomes an empty name and keeps its slot, so "fan" stays at index 1 and
    // "drill" at index 2.
    EXPECT_EQ(a.perLevel[0].objects, (std::vector<std::string>{"", "fan", "drill"}));
}

// An edit receives only the "ambient" object, while the expected path starts at the root of the
// file, hence the /ambient prefix.
TEST(AmbientFileTest, EachBrokenAmbientIsOneErrorLineNamingTheField) {
    const std::vector<std::pair<std::function<void(json&)>, std::string>> cases{
        {[](json& a) { a["traffic"][0]["vehicles"][0]["kind"] = "tram"; },
         "e.json: /ambient/traffic/0/vehicles/0/kind: unknown vehicle kind 'tram' (expected one "
         "of 'car', 'bus')"},
        {[](json& a) { a["traffic"][0]["vehicles"][0]["lane"] = "ring"; },
         "e.json: /ambient/traffic/0/vehicles/0/lane: no lane named 'ring' (expected a lane of "
         "this file)"},
        {[](json& a) { a["traffic"][0]["vehicles"][0]["start"] = 4; },
         "e.json: /ambient/traffic/0/vehicles/0/start: expected a waypoint number from 0 to 3"},
        {[](json& a) {
             // The car still asks for waypoint 1, which a lane of one point lacks, yet only the
             // lane itself may be reported.
             a["lanes"][0]["points"] = json::array({{0, 0}});
         },
         "e.json: /ambient/lanes/0/points: expected at least 2 points [x, z]"},
        {[](json& a) {
             a["lanes"][0]["points"][1] = {300, 0};
         },
         "e.json: /ambient/lanes/0/points/1: (300, 0) is off the map (expected x from -100 to 100 "
         "and z from -100 to 100)"},
        {[](json& a) { a["bystanders"][0]["animation"] = "Dancing"; },
         "e.json: /ambient/bystanders/0/animation: unknown animation 'Dancing' (expected one of "
         "'Idle', 'Cheering', 'Cheering1', 'Clapping', 'Clapping1', 'Sitting', 'Sitting1', "
         "'Pistol', 'Rifle', 'Shaking', 'Shaking1')"},
        {[](json& a) { a["soldiers"][0]["name"] = "fan"; },
         "e.json: /ambient/soldiers/0/name: the name 'fan' is already used in this file (expected "
         "a name of its own)"},
        {[](json& a) { a["switches"][0]["objects"][1] = "elm"; },
         "e.json: /ambient/switches/0/objects/1: no object named 'elm' in this file (expected a "
         "prop or an ambient name)"},
        {[](json& a) { a["grounds"][0]["textures"][1] = "lava"; },
         "e.json: /ambient/grounds/0/textures/1: unknown ground texture 'lava' (expected one of "
         "'grass', 'gravel', 'sand', 'tiles')"},
        {[](json& a) { a["passengers"][0]["count"] = 40; },
         "e.json: /ambient/passengers/0/count: expected 1 to 12 people"},
        {[](json& a) { a["radoi"] = json::array(); },
         "e.json: /ambient/radoi: unknown field (expected one of lanes, traffic, passengers, "
         "bystanders, soldiers, radio, grounds, switches, perLevel)"},
        {[](json& a) {
             // The base text has one set already, so four more make five, one over the limit.
             for (int i = 0; i < 4; ++i)
                 a["traffic"].push_back(
                     {{"name", "more" + std::to_string(i)}, {"vehicles", json::array()}});
         },
         "e.json: /ambient/traffic: expected at most 4 traffic sets (zones A to D switch them)"},
    };
    for (const auto& [edit, line] : cases) {
        // Parsed anew for each case so that edits do not pile up.
        json j = json::parse(kPlace);
        edit(j["ambient"]);
        Log log;
        EXPECT_FALSE(EnvironmentFile::parse(j.dump(), "e.json", log));
        // Comparing with a list of one checks the wording and also that no follow-up error was
        // logged.
        EXPECT_EQ(errorsOf(log), std::vector<std::string>{line});
    }
}

// Anything that drives into a stop zone would play that stop, and a lane through a parked car
// would block its traffic: the shipped towns keep their lanes clear of both.
TEST(AmbientFileTest, ShippedLanesKeepClearOfStopsAndParkedCars) {
    // Matched against a zone's tag, not its name; zones with other tags are not measured.
    const std::vector<std::string> stops{
        "CarWash",   "CarWashEnd",    "w",          "m",
        "n",         "PassengerPick", "door",       "door1",
        "DropPoint", "FuelRefill",    "BackToSpot", "FirstPick",
        "AirFill",   "SeconedPick",   "ThirdPick",  "PassengerDrop"};
    // Distance from p to the segment a-b. The clamp keeps the nearest point between the ends: for
    // a (0, 0), b (10, 0) and p (13, 4), t is 1.3, clamped to 1, and the result is 5. The ends
    // must differ, since dot(d, d) is the divisor.
    auto distance = [](glm::vec2 p, glm::vec2 a, glm::vec2 b) {
        const glm::vec2 d = b - a;
        const float t = glm::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f);
        return glm::length(a + t * d - p);
    };
    const LevelCatalog shipped;
    Log log;
    for (int mode = 0; mode < LevelCatalog::kModes; ++mode)
        for (int n = 0; n < shipped.levelCount(mode); ++n) {
            const auto env = shipped.loadEnvironment(LevelCatalog::environmentOf(mode, n), log);
            const auto level = shipped.loadLevel(mode, n, log);
            ASSERT_TRUE(env && level);
            // Lanes are closed loops: the modulo joins the last point to the first, so that
            // stretch is measured too. Height is ignored.
            auto clear = [&](glm::vec3 at, float radius, const std::string& what) {
                for (const auto& lane : env->ambient.lanes)
                    for (std::size_t i = 0; i < lane.points.size(); ++i) {
                        const float d = distance({at.x, at.z}, lane.points[i],
                                                 lane.points[(i + 1) % lane.points.size()]);
                        EXPECT_GE(d, radius) << level->file << ": " << what << " on " << lane.name;
                    }
            };
            // Half the diagonal reaches the zone's corners whatever its heading, plus a margin of
            // 1.5 m. A zone of 8 by 6 m needs 5 + 1.5 = 6.5 m.
            for (const ZoneData& z : level->zones)
                if (std::find(stops.begin(), stops.end(), z.tag) != stops.end())
                    clear(z.placement.position, 0.5f * std::hypot(z.size.x, z.size.z) + 1.5f,
                          "zone " + z.name);
            for (const TrafficSetData& t : level->traffic)
                for (const Placement& car : t.cars) clear(car.position, 3.3f, "a car of " + t.name);
        }
    // One log serves all the loads, so an error line from any of these files fails the test here.
    EXPECT_TRUE(errorsOf(log).empty());
}

}  // namespace
}  // namespace bl::test
