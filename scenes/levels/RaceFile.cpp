/*
 * Turns a level's race object into a `RaceData`, reporting each problem on the JSON value that
 * caused it. `read` fills the fields through one small helper per kind of content, and these share
 * `onGround` for the position checks. `checkAgainstLevel` runs last because it compares fields
 * that are already filled with the level's paths, zones and spawn, so the level must hold those
 * before the call. Car names also go into the caller's `objects` set, which lets them clash with
 * names from the rest of the level.
 */
#include "scenes/levels/RaceFile.h"

#include <algorithm>
#include <iterator>

#include "scenes/levels/GroundData.h"
#include "scenes/levels/LevelData.h"
#include "scenes/levels/LevelJson.h"
#include "scenes/levels/LevelParts.h"

namespace bl {

namespace {

// The message in `camera` spells this limit out as text, so change both together.
constexpr float kHighestCamera = 200.0f;
// Also written out in the message in `cars`.
constexpr std::size_t kMostCars = 50;

// Without ground data there is nothing to compare with, so any position is accepted.
void onGround(const LevelJson& at, const glm::vec3& p, const GroundData* ground) {
    if (ground) LevelParts::insideGround(at, p, *ground);
}

// Reads a required object holding a place and a heading; other keys are refused. The ground check
// is reported on "position", not on the whole marker.
Placement marker(const LevelJson& race, std::string_view key, const GroundData* ground) {
    const LevelJson at = race.object(key);
    at.only({"position", "heading"});
    const Placement p = LevelParts::placement(at, true);
    onGround(at.member("position"), p.position, ground);
    return p;
}

// Optional: a race without "cars" gets an empty list. The file's order is kept.
std::vector<RaceData::Car> cars(const LevelJson& race, const GroundData* ground,
                                std::set<std::string>& objects) {
    std::vector<RaceData::Car> out;
    if (!race.has("cars")) return out;
    const auto list = race.list("cars");
    // Checked before the loop, so an oversized list is refused without reading its cars; exactly
    // 50 still pass.
    if (list.size() > kMostCars) race.member("cars").fail("expected at most 50 cars");
    for (const LevelJson& c : list) {
        if (!c.value().is_object())
            c.fail("expected a car object, not " + LevelJson::describe(c.value()));
        c.only({"name", "position", "heading"});
        RaceData::Car car{c.text("name"), LevelParts::placement(c, false)};
        // Tested before the insert, so an empty name gets its own message and does not enter the
        // set.
        if (car.name.empty()) c.member("name").fail("missing or empty (expected the car's name)");
        // The insert is both test and registration. It refuses a second car of the same name as
        // well as a car named like an object already in the set.
        if (!objects.insert(car.name).second)
            c.member("name").fail("the name '" + car.name + "' is already used in this level");
        onGround(c.member("position"), car.placement.position, ground);
        out.push_back(std::move(car));
    }
    return out;
}

// `name == l` compares the text, not the pointers, and is case-sensitive.
bool isLandmark(const std::string& name) {
    return std::find_if(std::begin(RaceFile::kLandmarks), std::end(RaceFile::kLandmarks),
                        [&](const char* l) { return name == l; }) != std::end(RaceFile::kLandmarks);
}

// Optional like the cars, but names come from a fixed set and each may be used once.
std::vector<RaceData::Landmark> landmarks(const LevelJson& race, const GroundData* ground) {
    std::vector<RaceData::Landmark> out;
    if (!race.has("landmarks")) return out;
    for (const LevelJson& l : race.list("landmarks")) {
        if (!l.value().is_object())
            l.fail("expected a landmark object, not " + LevelJson::describe(l.value()));
        l.only({"name", "position", "heading", "scale"});
        RaceData::Landmark mark{l.text("name"), LevelParts::placement(l, false),
                                LevelParts::positive(l, "scale", 10.0f, 1.0f)};
        if (!isLandmark(mark.name))
            l.member("name").fail("unknown landmark '" + mark.name +
                                  "' (expected 'eifkle', 'pissa', 'masjis' or 'minar')");
        // A plain scan is enough: with unknown and repeated names refused, `out` cannot outgrow
        // the list of known landmarks.
        for (const auto& seen : out)
            if (seen.name == mark.name)
                l.member("name").fail("the landmark '" + mark.name + "' stands here already");
        onGround(l.member("position"), mark.placement.position, ground);
        out.push_back(std::move(mark));
    }
    return out;
}

// Unlike cars and landmarks this list is not optional, and one point would give the camera no way
// to move.
std::vector<glm::vec3> camera(const LevelJson& race, const GroundData* ground) {
    const auto points = race.list("camera");
    if (points.size() < 2) race.member("camera").fail("expected at least 2 points [x, y, z]");
    std::vector<glm::vec3> out;
    for (const LevelJson& q : points) {
        const auto& v = q.value();
        // The shape is checked first because `n[0]` to `n[2]` are read below without a size check.
        if (!v.is_array() || v.size() != 3)
            q.fail("expected a point [x, y, z] in metres, not " + LevelJson::describe(v));
        const auto n = q.items();
        const glm::vec3 p{n[0].asNumber(), n[1].asNumber(), n[2].asNumber()};
        // Written as a negated `>=` so that a NaN height fails too. Heights of exactly 1 and 200
        // pass.
        if (!(p.y >= 1.0f) || p.y > kHighestCamera)
            q.fail("expected a height from 1 to 200 metres, not " + LevelJson::shown(p.y));
        onGround(q, p, ground);
        out.push_back(p);
    }
    return out;
}

// Reads a title that must not be empty; `key` also picks the member the message points at.
std::string title(const LevelJson& race, std::string_view key) {
    const std::string s = race.text(key);
    if (s.empty()) race.member(key).fail("missing or empty (expected the picture's title)");
    return s;
}

// Holds the rules that span several parts of the level. It reads `opponentPath`, `opponentStart`
// and `finish` from `r`, so those must be set first.
void checkAgainstLevel(const LevelJson& race, const RaceData& r, const LevelData& level) {
    if (std::none_of(level.paths.begin(), level.paths.end(),
                     [&](const PathData& p) { return p.name == r.opponentPath; }))
        race.member("opponentPath")
            .fail("no path named '" + r.opponentPath + "' in this level (expected one of paths)");
    if (std::none_of(level.zones.begin(), level.zones.end(),
                     [](const ZoneData& z) { return z.tag == "Complete"; }))
        race.fail("no zone tagged 'Complete' (expected the race's finish line)");
    // The leader labels compare z: every race runs toward +z.
    const float lastStart = std::max(level.spawn.position.z, r.opponentStart.position.z);
    // Equal z is refused, and so is a NaN finish. With the spawn at z = 10 and the opponent at z =
    // 14, `lastStart` is 14: a finish at 14 fails and one at 14.5 passes.
    if (!(r.finish.position.z > lastStart))
        race.member("finish").fail("the finish must lie ahead of both starts (expected z above " +
                                   LevelJson::shown(lastStart) + ")");
}

}  // namespace

// Keys are checked before anything is read, so a misspelt optional key such as "car" is reported
// instead of leaving the list silently empty. A new field needs its key added here.
RaceData RaceFile::read(const LevelJson& race, const LevelData& level, const GroundData* ground,
                        std::set<std::string>& objects) {
    race.only({"opponentStart", "finish", "opponentPath", "cars", "landmarks", "camera", "confetti",
               "start", "destination"});
    RaceData r;
    r.opponentStart = marker(race, "opponentStart", ground);
    r.finish = marker(race, "finish", ground);
    r.opponentPath = race.text("opponentPath");
    r.cars = cars(race, ground, objects);
    r.landmarks = landmarks(race, ground);
    r.camera = camera(race, ground);
    r.confetti = race.vec3("confetti");
    onGround(race.member("confetti"), r.confetti, ground);
    r.start = title(race, "start");
    r.destination = title(race, "destination");
    checkAgainstLevel(race, r, level);
    return r;
}

}  // namespace bl
