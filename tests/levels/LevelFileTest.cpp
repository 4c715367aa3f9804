/*
 * Checks that LevelFile and EnvironmentFile read sound text into data and refuse broken text with
 * exactly one error line. Tests start from a small sound JSON text, change one thing in it, write
 * it back to text and parse that, so the edit is the sole cause of the refusal. The expected lines
 * are compared whole, including the file name passed to the parser, the path of the field and what
 * was expected there. Changing the wording of a message in the parsers therefore means changing it
 * here too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "scenes/levels/EnvironmentFile.h"
#include "scenes/levels/LevelFile.h"

namespace bl::test {
namespace {

using nlohmann::json;

// A small sound level on a 200 x 200 m ground; each case breaks one thing of it.
const char* kLevel = R"({
  "format": 1, "environment": 0, "objective": "DRIVE", "instruction": "Stop",
  "spawn": {"position": [0, 0, -40], "heading": 0},
  "roads": [{"name": "main", "points": [[0, -50, 8], [0, 50, 8]]}],
  "zones": [
    {"name": "finish", "tag": "Complete", "position": [0, 1.5, 40], "size": [8, 3, 4]},
    {"name": "switchA", "tag": "A", "position": [0, 1.5, 0], "size": [8, 3, 2],
     "behaviour": "traffic", "fields": {"traffics": ["traffic0", "traffic1", "traffic2"]}}
  ],
  "traffic": [{"name": "traffic0", "cars": [{"position": [5, 0, 10]}]},
              {"name": "traffic1", "active": false, "cars": []},
              {"name": "traffic2", "active": false, "cars": []}],
  "coins": [{"from": [0, 1, -20], "to": [0, 1, 20], "count": 3}],
  "props": [{"prefab": "cone", "row": {"from": [3, 0, -10], "to": [3, 0, 10], "count": 5}}]
})";

// The size sets the map limits that the off-the-map cases quote: 200 m across gives -100 to 100 on
// x and z. It has no roads, so tests that need shared ones add them.
EnvironmentData smallGround() {
    EnvironmentData env;
    env.ground.size = {200.0f, 200.0f};
    return env;
}

// One way to spoil a level, with the complete error line it must give. A case sets either `edit`
// or `text`; with `text` null the edit is called, so it must not be null then.
struct Broken {
    const char* what;
    // Takes the parsed JSON by reference and changes it in place.
    std::function<void(json&)> edit;  // applied to kLevel; unused when `text` is set
    const char* text;
    const char* line;
};

// Makes the small level a race track (a path and a race section) and returns its section.
json& addRace(json& j) {
    // The library reads a list of pairs that start with a text as an object, so this is a list
    // holding one path object. The path has to exist because the race section names it as
    // opponentPath.
    j["paths"] = {{{"name", "rivalpath"}, {"points", {{4, 0, -40}, {4, 0, 45}}}}};
    j["race"] = json::parse(R"({
      "opponentStart": {"position": [4, 0, -40], "heading": 0},
      "finish": {"position": [0, 0, 40], "heading": 0},
      "opponentPath": "rivalpath",
      "cars": [{"name": "car0", "position": [-3, 0, 0]}],
      "landmarks": [{"name": "eifkle", "position": [40, 0, 0]}],
      "camera": [[-10, 5, -60], [10, 8, -30]],
      "confetti": [0, 0, 40], "start": "GATE", "destination": "TOWER"})");
    // Returned by reference, so a case can go on to spoil one field inside `j` in the same
    // expression.
    return j["race"];
}

// Collects the texts of the error lines in the order logged. Lines of other levels are left out,
// so a warning does not break a comparison with the expected list.
std::vector<std::string> errorsOf(const Log& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == Log::Level::Error) out.push_back(l.text);
    return out;
}

TEST(LevelFileTest, ASoundFileReadsWithRowsSpreadAndEnvironmentRoadsShared) {
    Log log;
    EnvironmentData env = smallGround();
    // The ring begins at (0, 50), the point where the level's own road "main" ends. Environment
    // roads must come back in sharedRoads, apart from the roads of the level.
    env.roads.push_back({"ring", {{{0, 0, 50}, 8}, {{50, 0, 50}, 8}}});
    const auto level = LevelFile::parse(kLevel, "t.json", &env, log);
    ASSERT_TRUE(level) << errorsOf(log).front();
    EXPECT_EQ(log.errorCount(), 0u);
    // A row includes both of its ends: 3 coins from z -20 to 20 lie at -20, 0 and 20, so the
    // middle one is at 0.
    EXPECT_EQ(level->coins.size(), 3u);
    EXPECT_FLOAT_EQ(level->coins[1].z, 0.0f);
    // Five cones from z -10 to 10 stand 5 m apart. They are named by prefab and index from 0, so
    // the last is cone4 at z 10.
    ASSERT_EQ(level->props.size(), 5u);
    EXPECT_EQ(level->props[4].name, "cone4");
    EXPECT_FLOAT_EQ(level->props[4].placement.position.z, 10.0f);
    EXPECT_EQ(level->zones[1].behaviour, "traffic");
    EXPECT_FALSE(level->traffic[1].active);
    ASSERT_EQ(level->sharedRoads.size(), 1u);
    EXPECT_EQ(level->sharedRoads[0].name, "ring");
}

TEST(LevelFileTest, EachBrokenFileIsOneErrorLineNamingFileFieldAndExpectation) {
    // Each case is a title, an edit, a text and the expected line. In the first, the words after
    // "not valid JSON:" come from the JSON library, so another release of it may phrase them
    // differently; column 14 is the second comma. Where a message lists the accepted tags,
    // behaviours or prefabs, adding one to the game changes the expected line, and the order of
    // the list counts as well.
    const std::vector<Broken> cases{
        {"not JSON", nullptr, "{\"format\": 1,,}",
         "t.json: not valid JSON: parse error at line 1, column 14: syntax error while parsing "
         "object key - unexpected ','; expected string literal"},
        {"a list at the top", nullptr, "[1, 2]", "t.json: expected an object at the top"},
        {"old format", [](json& j) { j["format"] = 0; }, nullptr,
         "t.json: /format: format 0 is not one this game reads (expected 1)"},
        {"no format", [](json& j) { j.erase("format"); }, nullptr,
         "t.json: /format: missing field (expected a whole number)"},
        {"missing spawn", [](json& j) { j.erase("spawn"); }, nullptr,
         "t.json: /spawn: missing field (expected an object)"},
        {"heading as text", [](json& j) { j["spawn"]["heading"] = "north"; }, nullptr,
         "t.json: /spawn/heading: expected a number, not the text \"north\""},
        {"misspelt field", [](json& j) { j["zones"][0]["heding"] = 3; }, nullptr,
         "t.json: /zones/0/heding: unknown field (expected one of name, tag, position, heading, "
         "size, active, behaviour, fields)"},
        {"unknown tag", [](json& j) { j["zones"][0]["tag"] = "Fo"; }, nullptr,
         "t.json: /zones/0/tag: unknown tag 'Fo' (expected one of 'Complete', 'Failed', 'A', 'B', "
         "'C', 'coin', 'CarWash', 'CarWashEnd', 'w', 'm', 'n', 'PassengerPick', 'door', 'door1', "
         "'DropPoint', 'FuelRefill', 'BackToSpot', 'FirstPick', 'AirFill', 'SeconedPick', "
         "'ThirdPick', 'PassengerDrop', 'opengate', 'barrier', 'fuel')"},
        {"unknown behaviour", [](json& j) { j["zones"][1]["behaviour"] = "trafic"; }, nullptr,
         "t.json: /zones/1/behaviour: unknown behaviour 'trafic' (expected one of 'traffic', "
         "'level1trigger', 'parkingtrigger', 'mode3trigger', 'FuelStation')"},
        {"behaviour on a tag it ignores", [](json& j) { j["zones"][1]["tag"] = "Failed"; }, nullptr,
         "t.json: /zones/1/tag: 'Failed' is not a tag the traffic behaviour works on (expected "
         "one of 'A', 'B', 'C')"},
        {"behaviour field missing", [](json& j) { j["zones"][1]["fields"].erase("traffics"); },
         nullptr,
         "t.json: /zones/1/fields/traffics: missing field (expected a list of names of objects "
         "of this level)"},
        {"behaviour field names nothing",
         [](json& j) { j["zones"][1]["fields"]["traffics"][2] = "traffic9"; }, nullptr,
         "t.json: /zones/1/fields/traffics/2: no object named 'traffic9' in this level "
         "(expected a list of names of objects of this level)"},
        {"zone off the map",
         [](json& j) {
             // Only z is outside the limit of 100. The message gives the place as (x, z) and
             // leaves out the height of 1.5.
             j["zones"][0]["position"] = {0, 1.5, 140};
         },
         nullptr,
         "t.json: /zones/0/position: (0, 140) is off the map (expected x from -100 to 100 and z "
         "from -100 to 100)"},
        {"coin off the map",
         [](json& j) {
             // The three coins now fall at z -20, 140 and 300. Two are off the map, yet one line
             // is expected, and it names the first of them, 140, rather than the end of the row
             // written here.
             j["coins"][0]["to"] = {0, 1, 300};
         },
         nullptr,
         "t.json: /coins/0: (0, 140) is off the map (expected x from -100 to 100 and z from -100 "
         "to 100)"},
        {"unknown prefab", [](json& j) { j["props"][0]["prefab"] = "statue"; }, nullptr,
         "t.json: /props/0/prefab: unknown prefab 'statue' (expected one of 'cone', 'barrier', "
         "'gatearm', 'parkedcar', 'building', 'lamppost', 'fence', 'grandstand', 'tree', "
         "'paint', 'checker')"},
        {"road point of two numbers",
         [](json& j) {
             // The width, the third number, is left out. A road point is [x, z, width], unlike the
             // [x, y, z] of a position, so there is no height in it.
             j["roads"][0]["points"][1] = {0, 50};
         },
         nullptr,
         "t.json: /roads/0/points/1: expected a point [x, z, width] in metres, not a list "
         "[0,50]"},
        {"road too narrow", [](json& j) { j["roads"][0]["points"][0][2] = 1; }, nullptr,
         "t.json: /roads/0/points/0/2: expected a road width from 2 to 60 metres, not 1"},
        {"two zones of one name", [](json& j) { j["zones"][1]["name"] = "finish"; }, nullptr,
         "t.json: /zones/1/name: the name 'finish' is already used in this level (expected one "
         "name per zone, traffic set and path)"},
        {"empty objective", [](json& j) { j["objective"] = ""; }, nullptr,
         "t.json: /objective: missing or empty (expected the level's objective text)"},
        {"no instruction", [](json& j) { j.erase("instruction"); }, nullptr,
         "t.json: /instruction: missing field (expected a text)"},
        {"bad colour", [](json& j) { j["props"][0]["color"] = "orange"; }, nullptr,
         "t.json: /props/0/color: expected a colour \"#rrggbb\", not the text \"orange\""},
        {"path of one point",
         [](json& j) {
             // One point is the largest count still refused, as a path needs two.
             j["paths"] = {{{"name", "p"}, {"points", {{0, 0, 0}}}}};
         },
         nullptr, "t.json: /paths/0/points: expected at least 2 points [x, y, z]"},
        {"path named like a zone",
         [](json& j) {
             // The path itself is sound, with two points on the map, so the clash with the zone
             // "finish" is the one thing wrong. Zones, traffic sets and paths draw on one pool of
             // names because behaviour fields refer to objects by name alone.
             j["paths"] = {{{"name", "finish"}, {"points", {{0, 0, 0}, {0, 0, 9}}}}};
         },
         nullptr,
         "t.json: /paths/0/name: the name 'finish' is already used in this level (expected one "
         "name per zone, traffic set and path)"},
        {"row count zero", [](json& j) { j["props"][0]["row"]["count"] = 0; }, nullptr,
         "t.json: /props/0/row/count: expected a count from 1 to 1000"},
        {"race path that is not there", [](json& j) { addRace(j)["opponentPath"] = "rival"; },
         nullptr,
         "t.json: /race/opponentPath: no path named 'rival' in this level (expected one of "
         "paths)"},
        {"race finish behind the start",
         [](json& j) {
             // The bus and the opponent both start at z -40, so -45 lies behind them, and the
             // message quotes -40 as the bound. Races run toward larger z.
             addRace(j)["finish"]["position"] = {0, 0, -45};
         },
         nullptr,
         "t.json: /race/finish: the finish must lie ahead of both starts (expected z above -40)"},
        {"race landmark of another name",
         [](json& j) { addRace(j)["landmarks"][0]["name"] = "tower"; }, nullptr,
         "t.json: /race/landmarks/0/name: unknown landmark 'tower' (expected 'eifkle', 'pissa', "
         "'masjis' or 'minar')"},
        {"race camera under the ground",
         [](json& j) {
             // The middle number is the height, and 0 is below the least allowed, 1 m. The first
             // camera point stays sound, so the path in the message ends in index 1.
             addRace(j)["camera"][1] = {0, 0, 0};
         },
         nullptr, "t.json: /race/camera/1: expected a height from 1 to 200 metres, not 0"},
        {"race car named like a zone", [](json& j) { addRace(j)["cars"][0]["name"] = "finish"; },
         nullptr, "t.json: /race/cars/0/name: the name 'finish' is already used in this level"},
    };
    // Shared by all cases and const, so no case can move the map limits for the next.
    const EnvironmentData env = smallGround();
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text ? c.text : "";
        if (!c.text) {
            // Parsed afresh for each case, so edits do not pile up: the zone renamed in one case
            // has its own name again in the next.
            json j = json::parse(kLevel);
            c.edit(j);
            // Written back to text because the parser takes text; the edited level then passes
            // through the same steps as one read from disk.
            text = j.dump();
        }
        Log log;
        EXPECT_FALSE(LevelFile::parse(text, "t.json", &env, log));
        // Comparing the whole list catches a second error line as well as a wrong first one.
        // Checking for the text alone would let follow-on errors through.
        EXPECT_EQ(errorsOf(log), std::vector<std::string>{c.line});
    }
}

TEST(LevelFileTest, ARaceSectionReadsWithItsCarsLandmarksAndCamera) {
    json j = json::parse(kLevel);
    // The returned section is not needed here; the race is left sound to show that the refusals
    // above come from their edits.
    addRace(j);
    const EnvironmentData env = smallGround();
    Log log;
    const auto level = LevelFile::parse(j.dump(), "t.json", &env, log);
    // The message is evaluated only if the check fails, and it looks for an empty list first
    // because front() needs at least one line.
    ASSERT_TRUE(level) << (errorsOf(log).empty() ? "" : errorsOf(log).front());
    // The race is optional, as the small level reads without one, so its presence is asserted
    // before it is dereferenced below.
    ASSERT_TRUE(level->race);
    EXPECT_EQ(level->race->opponentPath, "rivalpath");
    EXPECT_EQ(level->race->cars.size(), 1u);
    EXPECT_EQ(level->race->landmarks.front().name, "eifkle");
    EXPECT_EQ(level->race->camera.size(), 2u);
    EXPECT_EQ(level->race->destination, "TOWER");
}

TEST(LevelFileTest, AbsurdlyDeepNestingIsRefusedBeforeItCostsTheStack) {
    // The brackets balance, so this is well-formed JSON and depth is the reason it is refused:
    // 100000 lists inside one object against a limit of 32. The line expected is the one about
    // depth, not one about the spawn being a list.
    const std::string deep =
        "{\"spawn\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    Log log;
    // A null environment is accepted by the parser; none is needed to judge the depth.
    EXPECT_FALSE(LevelFile::parse(deep, "t.json", nullptr, log));
    EXPECT_EQ(errorsOf(log), std::vector<std::string>{
                                 "t.json: nested deeper than 32 levels (expected a level file)"});
}

TEST(LevelFileTest, AFileThatCannotBeReadIsOneErrorLine) {
    Log log;
    // load() takes a path instead of text, and the error line starts with that path as given.
    EXPECT_FALSE(LevelFile::load("/nonexistent/route/07.json", log));
    EXPECT_EQ(errorsOf(log), std::vector<std::string>{
                                 "/nonexistent/route/07.json: cannot be read (expected a level "
                                 "file there)"});
}

TEST(LevelFileTest, BrokenEnvironmentsAreOneErrorLineToo) {
    // The smallest environment used here: a 100 x 100 m ground centred on the origin, so its
    // limits are -50 to 50. Roads, props and blocks may be left out.
    const char* sound = R"({"format": 1, "name": "Flat",
        "ground": {"center": [0, 0], "size": [100, 100], "surface": "grass"}})";
    Log log;
    // Asserted first: if the unedited text were refused, the cases below would prove nothing about
    // their edits.
    ASSERT_TRUE(EnvironmentFile::parse(sound, "e.json", log));
    const std::vector<std::pair<std::function<void(json&)>, std::string>> cases{
        {[](json& j) { j["ground"]["surface"] = "lava"; },
         "e.json: /ground/surface: unknown surface 'lava' (expected one of 'grass', 'asphalt', "
         "'concrete', 'sand')"},
        {[](json& j) { j["format"] = 2; },
         "e.json: /format: format 2 is not one this game reads (expected 1)"},
        {[](json& j) { j["ground"].erase("size"); },
         "e.json: /ground/size: missing field (expected [x, z])"},
        {[](json& j) {
             // x is 80, beyond the limit of 50. The list holds one prop, hence index 0 in the
             // message.
             j["props"] = json::array({{{"prefab", "tree"}, {"position", {80, 0, 0}}}});
         },
         "e.json: /props/0: (80, 0) is off the map (expected x from -50 to 50 and z from -50 to "
         "50)"},
        {[](json& j) {
             // The block lies well within the map, and a least height of 9 above a greatest of 5
             // is its one contradiction. The error is put on maxHeight, not on the block.
             j["blocks"] = json::array({{{"from", {0, 0}},
                                         {"to", {10, 10}},
                                         {"lots", {1, 1}},
                                         {"minHeight", 9},
                                         {"maxHeight", 5},
                                         {"colors", {"#ffffff"}}}});
         },
         "e.json: /blocks/0/maxHeight: expected at least minHeight"},
    };
    for (const auto& [edit, line] : cases) {
        json j = json::parse(sound);
        edit(j);
        // A new log per case, so that the list compared below holds the lines of this edit alone.
        Log broken;
        EXPECT_FALSE(EnvironmentFile::parse(j.dump(), "e.json", broken));
        EXPECT_EQ(errorsOf(broken), std::vector<std::string>{line});
    }
}

}  // namespace
}  // namespace bl::test
