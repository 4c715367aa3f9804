/*
 * Fills an AmbientData in one pass over the JSON section, then makes a second pass that resolves
 * what the switches name. AmbientFile::read hands the items of each list to a small reader, which
 * checks the item's shape and keys, claims its name where it has one, and checks its values. Lanes
 * come before traffic because a vehicle names a lane and one of its points. Failed checks go
 * through LevelJson::fail, and the code after them relies on that call not returning.
 */
#include "scenes/levels/AmbientFile.h"

#include <algorithm>

#include "scenes/levels/LevelParts.h"
#include "scenes/levels/ZoneKinds.h"

namespace bl {

namespace {

using Names = std::set<std::string>;

// The match is exact, so "Car" is refused where "car" is allowed. It takes the text item itself,
// which lets list entries such as textures use it as well as object members.
std::string word(const LevelJson& at, const std::vector<std::string_view>& allowed,
                 const char* what) {
    const std::string w = at.asText();
    if (std::find(allowed.begin(), allowed.end(), w) == allowed.end())
        at.fail("unknown " + std::string(what) + " '" + w + "' (expected one of " +
                ZoneKinds::quoted(allowed) + ")");
    return w;
}

std::string oneOf(const LevelJson& at, std::string_view key,
                  const std::vector<std::string_view>& allowed, const char* what) {
    at.text(key);  // missing or not a text: said at the key
    return word(at.member(key), allowed, what);
}

void object(const LevelJson& at, const char* what) {
    if (!at.value().is_object())
        at.fail("expected " + std::string(what) + " object, not " +
                LevelJson::describe(at.value()));
}

// The insert both tests and records the name, so a name is taken as soon as its item is read. The
// set is shared by all sections: a radio zone cannot reuse the name of a lane.
std::string claim(const LevelJson& at, Names& names) {
    const std::string name = at.text("name");
    if (name.empty()) at.member("name").fail("missing or empty (expected the object's name)");
    if (!names.insert(name).second)
        at.member("name").fail("the name '" + name +
                               "' is already used in this file (expected a name of its own)");
    return name;
}

// Without ground data there is nothing to measure against, and the position is accepted as it is.
void onGround(const LevelJson& at, const glm::vec3& p, const GroundData* ground) {
    if (ground) LevelParts::insideGround(at, p, *ground);
}

// Points are plan coordinates: the second number is world z, though it is stored in the y of a
// vec2.
AmbientData::Lane lane(const LevelJson& at, const GroundData* ground, Names& names) {
    object(at, "a lane");
    at.only({"name", "points"});
    AmbientData::Lane l;
    l.name = claim(at, names);
    const auto points = at.list("points");
    // Vehicle start numbers rely on this minimum, since their upper limit is the point count minus
    // one.
    if (points.size() < 2) at.member("points").fail("expected at least 2 points [x, z]");
    for (const LevelJson& q : points) {
        const auto& v = q.value();
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            q.fail("expected a point [x, z] in metres, not " + LevelJson::describe(v));
        l.points.emplace_back(v[0].get<float>(), v[1].get<float>());
        // Puts the plan point back into world axes, so [3, 7] is checked as x 3, height 0, z 7.
        onGround(q, {l.points.back().x, 0.0f, l.points.back().y}, ground);
    }
    return l;
}

// Vehicles have no name of their own and claim nothing. The lanes passed in must already be
// complete, because both the lane name and the start number are checked against them.
AmbientData::Vehicle vehicle(const LevelJson& at, const std::vector<AmbientData::Lane>& lanes) {
    object(at, "a vehicle");
    at.only({"kind", "lane", "start", "speed", "color"});
    AmbientData::Vehicle v;
    v.kind = oneOf(at, "kind", AmbientFile::kinds(), "vehicle kind");
    v.lane = at.text("lane");
    auto it = std::find_if(lanes.begin(), lanes.end(),
                           [&](const AmbientData::Lane& l) { return l.name == v.lane; });
    if (it == lanes.end())
        at.member("lane").fail("no lane named '" + v.lane + "' (expected a lane of this file)");
    v.start = at.integer("start", 0);
    // Waypoints count from zero: a lane of 4 points accepts 0 to 3. The size is cast to int so
    // that a negative start is not compared as a huge unsigned number.
    if (v.start < 0 || v.start >= static_cast<int>(it->points.size()))
        at.member("start").fail("expected a waypoint number from 0 to " +
                                std::to_string(it->points.size() - 1));
    v.speed = LevelParts::positive(at, "speed", 30.0f, v.speed);
    if (at.has("color")) v.color = at.color("color");
    return v;
}

// Reads only the lanes of the half-filled data, so it can run while the traffic list itself is
// still growing.
AmbientData::TrafficSet trafficSet(const LevelJson& at, const AmbientData& data, Names& names) {
    object(at, "a traffic set");
    at.only({"name", "active", "vehicles"});
    AmbientData::TrafficSet t;
    t.name = claim(at, names);
    t.active = at.flag("active", true);
    for (const LevelJson& v : at.list("vehicles")) t.vehicles.push_back(vehicle(v, data.lanes));
    return t;
}

AmbientData::Crowd crowd(const LevelJson& at, const GroundData* ground, Names& names) {
    object(at, "a passenger group");
    at.only({"name", "position", "heading", "count"});
    AmbientData::Crowd c;
    c.name = claim(at, names);
    c.placement = LevelParts::placement(at, false);
    onGround(at.member("position"), c.placement.position, ground);
    c.count = at.integer("count", c.count);
    // Both ends are allowed: 1 and 12 pass, 0 and 13 are refused.
    if (c.count < 1 || c.count > 12) at.member("count").fail("expected 1 to 12 people");
    return c;
}

// Serves bystanders and soldiers alike; the list passed in decides which animations are accepted.
// "Sitting" is valid for a bystander but not for a soldier, whose word is "Sit".
AmbientData::Actor actor(const LevelJson& at, const GroundData* ground, Names& names,
                         const std::vector<std::string_view>& animations) {
    object(at, "a person");
    at.only({"name", "position", "heading", "animation"});
    AmbientData::Actor a;
    a.name = claim(at, names);
    a.placement = LevelParts::placement(at, false);
    onGround(at.member("position"), a.placement.position, ground);
    a.animation = oneOf(at, "animation", animations, "animation");
    return a;
}

AmbientData::Box box(const LevelJson& at, const GroundData* ground, Names& names) {
    object(at, "a radio zone");
    at.only({"name", "position", "size"});
    AmbientData::Box b;
    b.name = claim(at, names);
    b.position = at.vec3("position");
    onGround(at.member("position"), b.position, ground);
    b.size = at.vec3("size");
    // One bad axis is enough to refuse the box: 10 by 0 by 10 fails on its height. Exactly 500 m
    // passes, zero does not.
    if (glm::any(glm::lessThanEqual(b.size, glm::vec3(0.0f))) ||
        glm::any(glm::greaterThan(b.size, glm::vec3(500.0f))))
        at.member("size").fail("expected a box of 0 to 500 m each way");
    return b;
}

// Center and size are in plan, x then z. Only the center is checked against the ground, so the
// patch's edges are not tested here.
AmbientData::Patch patch(const LevelJson& at, const GroundData* ground, Names& names) {
    object(at, "a ground patch");
    at.only({"name", "center", "size", "textures"});
    AmbientData::Patch p;
    p.name = claim(at, names);
    p.center = at.vec2("center");
    onGround(at.member("center"), {p.center.x, 0.0f, p.center.y}, ground);
    p.size = at.vec2("size");
    if (!(p.size.x > 0.0f && p.size.y > 0.0f && p.size.x <= 500.0f && p.size.y <= 500.0f))
        at.member("size").fail("expected a patch of 0 to 500 m each way");
    // Textures keep their written order, and the same one may be listed twice.
    for (const LevelJson& t : at.list("textures"))
        p.textures.push_back(word(t, AmbientFile::groundTextures(), "ground texture"));
    if (p.textures.empty()) at.member("textures").fail("expected at least one texture");
    return p;
}

// The key is the one member allowed beside the name: "objects" for switches, "levels" for perLevel
// entries. The names listed are stored unchecked here, since they may belong to an item read
// later; checkNamed looks them up.
AmbientData::Switch switchOf(const LevelJson& at, const char* key, Names& names) {
    object(at, "a switch");
    at.only({"name", key});
    AmbientData::Switch s;
    s.name = claim(at, names);
    for (const LevelJson& o : at.list(key)) {
        if (o.value().is_null()) {
            // A null becomes an empty string instead of being dropped, so later entries keep their
            // index: ["a", null, "b"] is stored as "a", "", "b".
            s.objects.emplace_back();
            continue;
        }
        s.objects.push_back(o.asText());
    }
    return s;
}

// Walks the JSON again beside the parsed switches so that a failure can point at the exact entry.
// This works because each item gave one switch and each listed object one string, in the same
// order; skipping an item while reading would shift the error positions.
void checkNamed(const LevelJson& at, const char* key, const std::vector<AmbientData::Switch>& all,
                const Names& names) {
    const auto entries = at.list(key);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char* inner = std::string_view(key) == "switches" ? "objects" : "levels";
        const auto objects = entries[i].list(inner);
        // Empty strings stand for entries left empty and are not looked up.
        for (std::size_t j = 0; j < all[i].objects.size(); ++j)
            if (!all[i].objects[j].empty() && !names.count(all[i].objects[j]))
                objects[j].fail("no object named '" + all[i].objects[j] +
                                "' in this file (expected a prop or an ambient name)");
    }
}

// A missing key leaves the list empty. A present one adds one element per item in file order,
// which checkNamed depends on.
template <class T, class Read>
void each(const LevelJson& at, const char* key, std::vector<T>& out, Read read) {
    if (at.has(key))
        for (const LevelJson& item : at.list(key)) out.push_back(read(item));
}

}  // namespace

// These word lists are built on first use and live until the program ends, so the returned
// references stay valid; the views in them point at string literals.
const std::vector<std::string_view>& AmbientFile::kinds() {
    static const std::vector<std::string_view> k{"car", "bus"};
    return k;
}

const std::vector<std::string_view>& AmbientFile::bystanderAnimations() {
    static const std::vector<std::string_view> k{"Idle",      "Cheering", "Cheering1", "Clapping",
                                                 "Clapping1", "Sitting",  "Sitting1",  "Pistol",
                                                 "Rifle",     "Shaking",  "Shaking1"};
    return k;
}

const std::vector<std::string_view>& AmbientFile::soldierAnimations() {
    static const std::vector<std::string_view> k{"IdleOne", "IdleTwo", "IdleThree", "Sit",
                                                 "Walk",    "Run",     "PushUps",   "Bent"};
    return k;
}

const std::vector<std::string_view>& AmbientFile::groundTextures() {
    static const std::vector<std::string_view> k{"grass", "gravel", "sand", "tiles"};
    return k;
}

// The names set comes in holding the names already taken and leaves with the ambient ones added.
// If a check throws, names claimed before it stay in the set.
AmbientData AmbientFile::read(const LevelJson& at, const GroundData* ground, Names& names) {
    object(at, "an ambient");
    at.only({"lanes", "traffic", "passengers", "bystanders", "soldiers", "radio", "grounds",
             "switches", "perLevel"});
    AmbientData d;
    each(at, "lanes", d.lanes, [&](const LevelJson& l) { return lane(l, ground, names); });
    // Must follow the lanes: read the other way round, each vehicle would find no lane to match.
    each(at, "traffic", d.traffic, [&](const LevelJson& t) { return trafficSet(t, d, names); });
    // Four sets pass and a fifth is refused. The message spells out the number and the zone
    // letters, so change it together with the constant.
    if (d.traffic.size() > static_cast<std::size_t>(kTrafficSets))
        at.member("traffic").fail("expected at most 4 traffic sets (zones A to D switch them)");
    each(at, "passengers", d.passengers,
         [&](const LevelJson& c) { return crowd(c, ground, names); });
    each(at, "bystanders", d.bystanders,
         [&](const LevelJson& a) { return actor(a, ground, names, bystanderAnimations()); });
    each(at, "soldiers", d.soldiers,
         [&](const LevelJson& a) { return actor(a, ground, names, soldierAnimations()); });
    each(at, "radio", d.radio, [&](const LevelJson& b) { return box(b, ground, names); });
    each(at, "grounds", d.grounds, [&](const LevelJson& p) { return patch(p, ground, names); });
    each(at, "switches", d.switches,
         [&](const LevelJson& s) { return switchOf(s, "objects", names); });
    each(at, "perLevel", d.perLevel,
         [&](const LevelJson& s) { return switchOf(s, "levels", names); });
    // Runs after all sections have claimed their names, so a switch may name an object from any of
    // them, including another switch or a perLevel entry.
    if (!d.switches.empty()) checkNamed(at, "switches", d.switches, names);
    if (!d.perLevel.empty()) checkNamed(at, "perLevel", d.perLevel, names);
    return d;
}

}  // namespace bl
