/*
 * Reads hills, groups and manoeuvres from a level's JSON into LevelData, checking them against the
 * zones and object names gathered beforehand. Hills come first and claim their names, so that
 * groups can list them. Groups then claim their own names before any member is looked up.
 * Manoeuvres need only the level's zones and end inside the one they name. Failed checks go
 * through LevelJson::fail, and the code after them relies on that call not returning.
 */
#include "scenes/levels/CourseFile.h"

#include <cmath>
#include <map>

#include "scenes/levels/LevelData.h"
#include "scenes/levels/LevelParts.h"

namespace bl {

namespace {

// The message in hills writes this limit out as 8, so change both together.
constexpr float kSteepest = 8.0f;  // degrees a bus climbs without its overhangs touching
constexpr float kJoin = 0.5f;      // m between one leg's end and the next one's start

// Rounds for messages only: 8.46 becomes 84.6, then 85, and is shown as 8.5.
std::string tenths(float v) {
    return LevelJson::shown(std::round(v * 10.0f) / 10.0f);
}

std::string at(glm::vec2 p) {
    return "(" + LevelJson::shown(p.x) + ", " + LevelJson::shown(p.y) + ")";
}

void claim(const LevelJson& where, const std::string& name, std::set<std::string>& objects) {
    if (!objects.insert(name).second)
        where.fail("the name '" + name +
                   "' is already used in this level (expected one name per zone, traffic set, "
                   "path, hill and group)");
}

std::string nonEmptyName(const LevelJson& g, const char* what) {
    const std::string name = g.text("name");
    if (name.empty())
        g.member("name").fail(std::string("missing or empty (expected ") + what + ")");
    return name;
}

// Works in plan and ignores height; a point on the edge counts as inside. With a heading of 90
// degrees, a point 3 m toward +x gives x = 0 and zz = 3, so it is measured against half the zone's
// z size.
bool inZone(const ZoneData& z, glm::vec2 p) {
    const float a = glm::radians(z.placement.heading);
    const glm::vec2 d = p - glm::vec2(z.placement.position.x, z.placement.position.z);
    // Into the zone's own axes: its heading turns +z toward +x.
    const float x = d.x * std::cos(a) - d.y * std::sin(a);
    const float zz = d.x * std::sin(a) + d.y * std::cos(a);
    return std::abs(x) <= z.size.x * 0.5f && std::abs(zz) <= z.size.z * 0.5f;
}

// Height is passed as 0 because the point has none; with no ground data the bounds check is
// skipped.
glm::vec2 planPoint(const LevelJson& q, const GroundData* ground) {
    const auto& v = q.value();
    if (!v.is_array() || v.size() != 2)
        q.fail("expected a point [x, z] in metres, not " + LevelJson::describe(v));
    const auto n = q.items();
    const glm::vec2 p(n[0].asNumber(), n[1].asNumber());
    if (ground) LevelParts::insideGround(q, glm::vec3(p.x, 0.0f, p.y), *ground);
    return p;
}

// Whether following `group`'s own group upwards comes back to it.
bool loops(const std::map<std::string, std::string>& parentOf, const std::string& group) {
    // Climbs one parent per step. A chain without a loop cannot have more steps than there are
    // entries, so running out of steps also means a loop, and the count keeps the walk from going
    // on for ever.
    std::string at = group;
    for (std::size_t i = 0; i <= parentOf.size(); ++i) {
        const auto up = parentOf.find(at);
        if (up == parentOf.end()) return false;
        if (up->second == group) return true;
        at = up->second;
    }
    return true;
}

}  // namespace

// The objects set must already hold the zones, traffic sets, paths and props a group may name.
// Hill and group names are added to it here.
void CourseFile::read(const LevelJson& top, LevelData& level, std::set<std::string>& objects,
                      const GroundData* ground) {
    hills(top, level, ground);
    // Rebuilds each name's JSON path from its index, which is right only if level.hills was empty
    // before and got one entry per item, in order.
    for (std::size_t i = 0; i < level.hills.size(); ++i)
        claim(LevelJson(top.value(), "/hills/" + std::to_string(i) + "/name"), level.hills[i].name,
              objects);
    groups(top, level, objects);
    manoeuvres(top, level, ground);
}

void CourseFile::groups(const LevelJson& top, LevelData& level, std::set<std::string>& objects) {
    if (!top.has("groups")) return;
    const auto list = top.list("groups");
    // Only groups hold other objects, so only these names can close a loop.
    std::set<std::string> own;
    // A first pass over names alone lets a group list another one written further down.
    for (const LevelJson& g : list) {
        if (!g.value().is_object())
            g.fail("expected a group object, not " + LevelJson::describe(g.value()));
        g.only({"name", "members"});
        const std::string name = nonEmptyName(g, "the group's object name");
        claim(g.member("name"), name, objects);
        own.insert(name);
        level.groups.push_back({name, {}});
    }
    std::map<std::string, std::string> parentOf;
    // Entry i of the list and level.groups[i] are the same group, so level.groups must be empty
    // when reading starts.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto members = list[i].list("members");
        if (members.empty()) list[i].member("members").fail("expected at least one member name");
        for (const LevelJson& m : members) {
            const std::string name = m.asText();
            if (!objects.count(name))
                m.fail("no object named '" + name +
                       "' in this level (expected the name of a zone, traffic set, path, prop, "
                       "hill or group)");
            if (name == level.groups[i].name) m.fail("a group cannot hold itself");
            // emplace leaves an existing entry alone, so the message can name the group that took
            // the object first. A member listed twice in one group is refused here too.
            const auto [it, fresh] = parentOf.emplace(name, level.groups[i].name);
            if (!fresh)
                m.fail("'" + name + "' is already in the group '" + it->second +
                       "' (expected each object in one group at most)");
            // If A holds B and B then lists A, the walk from A goes to B and back to A, and the
            // member is refused. The new link has to be in the map before this test.
            if (own.count(name) && loops(parentOf, name))
                m.fail("'" + name + "' holds the group '" + level.groups[i].name +
                       "' already (expected groups inside groups without a loop)");
            level.groups[i].members.push_back(name);
        }
    }
}

void CourseFile::hills(const LevelJson& top, LevelData& level, const GroundData* ground) {
    if (!top.has("hills")) return;
    for (const LevelJson& h : top.list("hills")) {
        if (!h.value().is_object())
            h.fail("expected a hill object, not " + LevelJson::describe(h.value()));
        h.only({"name", "from", "to", "width", "rise", "ramp"});
        HillData hill;
        hill.name = nonEmptyName(h, "the hill's object name");
        hill.from = planPoint(h.member("from"), ground);
        hill.to = planPoint(h.member("to"), ground);
        hill.width = LevelParts::positive(h, "width", 60.0f);
        hill.rise = LevelParts::positive(h, "rise", 5.0f);
        hill.ramp = LevelParts::positive(h, "ramp", 200.0f);
        // A 20 m ramp needs a hill of 40 m or more; at exactly 40 m the two ramps meet with no
        // flat top. As the ramp is above zero, this also rules out equal end points, which would
        // give the hill no direction.
        if (hill.length() < 2.0f * hill.ramp)
            h.member("to").fail("the hill is " + LevelJson::shown(hill.length()) +
                                " m long (expected at least twice its ramp, " +
                                LevelJson::shown(2.0f * hill.ramp) + " m)");
        // The message turns the angle back into the highest rise for this ramp: 20 m times tan 8°
        // is about 2.8 m.
        if (hill.slope() > kSteepest)
            h.member("rise").fail("ramps of " + tenths(hill.slope()) +
                                  " degrees are too steep for a bus (expected at most 8: a rise "
                                  "of at most " +
                                  tenths(hill.ramp * std::tan(glm::radians(kSteepest))) +
                                  " m over this ramp)");
        level.hills.push_back(hill);
    }
}

void CourseFile::manoeuvres(const LevelJson& top, LevelData& level, const GroundData* ground) {
    if (!top.has("manoeuvres")) return;
    for (const LevelJson& m : top.list("manoeuvres")) {
        if (!m.value().is_object())
            m.fail("expected a manoeuvre object, not " + LevelJson::describe(m.value()));
        m.only({"zone", "legs"});
        ManoeuvreData data;
        data.zone = m.text("zone");
        const ZoneData* zone = nullptr;
        // The pointer stays valid through the rest of the loop because level.zones is not changed
        // here.
        for (const ZoneData& z : level.zones)
            if (z.name == data.zone) zone = &z;
        if (!zone)
            m.member("zone").fail("no zone named '" + data.zone +
                                  "' in this level (expected the name of a zone)");
        // Compares with the manoeuvres already stored, so the second one for a zone is the one
        // refused.
        for (const ManoeuvreData& other : level.manoeuvres)
            if (other.zone == data.zone)
                m.member("zone").fail("the zone '" + data.zone +
                                      "' has a manoeuvre already (expected one per zone)");
        const auto legs = m.list("legs");
        if (legs.empty()) m.member("legs").fail("expected at least one leg");
        for (const LevelJson& l : legs) {
            if (!l.value().is_object())
                l.fail("expected a leg object, not " + LevelJson::describe(l.value()));
            l.only({"gear", "width", "points"});
            ManoeuvreLeg leg;
            const std::string gear = l.text("gear");
            if (gear != "drive" && gear != "reverse")
                l.member("gear").fail("unknown gear '" + gear +
                                      "' (expected one of 'drive', 'reverse')");
            // The gear is known to be one of the two words by now, so anything but "reverse" means
            // drive.
            leg.reverse = gear == "reverse";
            leg.width = LevelParts::positive(l, "width", 60.0f, 8.0f);
            const auto points = l.list("points");
            if (points.size() < 2) l.member("points").fail("expected at least 2 points [x, z]");
            for (const LevelJson& q : points) leg.points.push_back(planPoint(q, ground));
            // The first leg has nothing to join. Later ones may start up to and including half a
            // metre from the previous end; the points are stored as written, not moved together.
            // Each stored leg has at least two points, so taking the last is valid.
            if (!data.legs.empty() &&
                glm::distance(leg.points.front(), data.legs.back().points.back()) > kJoin)
                points.front().fail("the leg starts at " + at(leg.points.front()) +
                                    " (expected where the leg before it ends, " +
                                    at(data.legs.back().points.back()) + ")");
            data.legs.push_back(std::move(leg));
        }
        // Only the final point has to lie in the zone; earlier legs may run outside it. The check
        // for an empty leg list above makes this lookup valid.
        const glm::vec2 end = data.legs.back().points.back();
        if (!inZone(*zone, end))
            legs.back().member("points").fail("the last leg ends at " + at(end) +
                                              ", outside the zone '" + data.zone +
                                              "' (expected a point in its box)");
        // Stored only after its checks have passed, so a refused manoeuvre never reaches the
        // level.
        level.manoeuvres.push_back(std::move(data));
    }
}

}  // namespace bl
