/*
 * Reads a level file into a LevelData and checks it on the way, stopping at the first problem. The
 * loaders fetch the text and hand it to parse, which runs read() on the top object. The helpers
 * report a problem through LevelJson::fail, which throws, so the code after a check may rely on
 * it. read() first fills the level's lists, then gathers the object names and checks what refers
 * to them, since a zone may name an object that stands later in the file. Ground checks and shared
 * roads need an environment and are left out without one.
 */
#include "scenes/levels/LevelFile.h"

#include <set>

#include "scenes/levels/AmbientFile.h"
#include "scenes/levels/CourseFile.h"
#include "scenes/levels/FileText.h"
#include "scenes/levels/LevelParts.h"
#include "scenes/levels/RaceFile.h"
#include "scenes/levels/ZoneKinds.h"

namespace bl {

namespace {

// Same value as LevelCatalog::kEnvironments. The error text in read() spells out "0 to 4", so it
// has to change along with this number.
constexpr int kEnvironments = 5;

std::string wanted(const std::string& what) {
    return "missing or empty (expected " + what + ")";
}

// text() itself fails on a missing field or a value that is not a text, so only the empty text is
// left to catch here.
std::string nonEmpty(const LevelJson& top, std::string_view key, const std::string& what) {
    const std::string s = top.text(key);
    if (s.empty()) top.member(key).fail(wanted(what));
    return s;
}

// Reads one zone but leaves its `fields` as raw JSON: the names they may refer to are gathered
// only after the zones are read, so behaviourFields checks them later.
ZoneData zone(const LevelJson& at) {
    // Comes before only(), which would walk a list too, with the indexes as keys, and complain of
    // an unknown field "0".
    if (!at.value().is_object())
        at.fail("expected a zone object, not " + LevelJson::describe(at.value()));
    at.only({"name", "tag", "position", "heading", "size", "active", "behaviour", "fields"});
    ZoneData z;
    z.name = nonEmpty(at, "name", "the zone's object name");
    z.tag = at.text("tag");
    if (!ZoneKinds::knownTag(z.tag))
        at.member("tag").fail("unknown tag '" + z.tag + "' (expected one of " +
                              ZoneKinds::quoted(ZoneKinds::tags()) + ")");
    z.placement = LevelParts::placement(at, false);
    z.size = at.vec3("size");
    // Each side has to be above 0 and may be exactly 500: [4, 3, 500] passes, [4, 0, 500] fails.
    if (!glm::all(glm::greaterThan(z.size, glm::vec3(0.0f))) ||
        glm::any(glm::greaterThan(z.size, glm::vec3(500.0f))))
        at.member("size").fail("expected a size [x, y, z] above 0 and at most 500 metres");
    z.active = at.flag("active", true);
    z.behaviour = at.text("behaviour", "");
    if (at.has("fields")) z.fields = at.object("fields").value();
    return z;
}

// Checks a zone against what ZoneKinds says of its behaviour: first the behaviour and the tag,
// then unknown fields, then each field the behaviour has. The values themselves stay as JSON in
// ZoneData::fields. `objects` must already hold the level's names.
void behaviourFields(const LevelJson& at, const ZoneData& z, const std::set<std::string>& objects) {
    if (z.behaviour.empty()) {
        if (at.has("fields")) at.member("fields").fail("fields without a behaviour");
        return;
    }
    std::vector<std::string_view> names;
    for (const auto& b : ZoneKinds::behaviours()) names.push_back(b.name);
    const ZoneKinds::Behaviour* kind = ZoneKinds::behaviour(z.behaviour);
    if (!kind)
        at.member("behaviour")
            .fail("unknown behaviour '" + z.behaviour + "' (expected one of " +
                  ZoneKinds::quoted(names) + ")");
    // `kind` is not null here, because fail() throws. An empty tag list means the behaviour takes
    // any tag.
    if (!kind->tags.empty() &&
        std::find(kind->tags.begin(), kind->tags.end(), z.tag) == kind->tags.end())
        at.member("tag").fail("'" + z.tag + "' is not a tag the " + z.behaviour +
                              " behaviour works on (expected one of " +
                              ZoneKinds::quoted(kind->tags) + ")");
    // LevelJson keeps the address of the value it is given, so this has to be a named object that
    // outlives `fields`; a temporary would leave a dangling pointer.
    const nlohmann::json empty = nlohmann::json::object();
    const LevelJson fields =
        at.has("fields") ? at.object("fields") : LevelJson(empty, at.pointer() + "/fields");
    for (const auto& [key, ignored] : fields.value().items()) {
        bool known = false;
        for (const auto& f : kind->fields) known = known || f.name == key;
        if (!known) fields.member(key).fail("not a field of the " + z.behaviour + " behaviour");
    }
    // This loop also runs when the zone has no `fields` at all, so a required field is still
    // reported, at the place where it should stand.
    for (const auto& f : kind->fields) {
        const std::string expected = ZoneKinds::describe(f.type);
        if (!fields.has(f.name)) {
            if (f.required)
                LevelJson(empty, fields.pointer() + "/" + std::string(f.name))
                    .fail("missing field (expected " + expected + ")");
            continue;
        }
        const LevelJson v = fields.member(f.name);
        // Collects the names to look up, one for Object and a list for Objects, so that both go
        // through the same check below. It stays empty for the other types.
        std::vector<LevelJson> refs;
        switch (f.type) {
            case ZoneKinds::FieldType::Objects:
                refs = v.items();
                break;
            case ZoneKinds::FieldType::Object:
                refs.push_back(v);
                break;
            case ZoneKinds::FieldType::Number:
                v.asNumber();
                break;
            case ZoneKinds::FieldType::Text:
                v.asText();
                break;
            case ZoneKinds::FieldType::Flag:
                if (!v.value().is_boolean()) v.fail("expected " + expected);
                break;
        }
        for (const LevelJson& r : refs) {
            const std::string name = r.asText();
            if (!objects.count(name))
                r.fail("no object named '" + name + "' in this level (expected " + expected + ")");
        }
    }
}

TrafficSetData trafficSet(const LevelJson& at) {
    if (!at.value().is_object())
        at.fail("expected a traffic set object, not " + LevelJson::describe(at.value()));
    at.only({"name", "active", "cars"});
    TrafficSetData t;
    t.name = nonEmpty(at, "name", "the traffic set's object name");
    t.active = at.flag("active", true);
    for (const LevelJson& car : at.list("cars")) {
        if (!car.value().is_object())
            car.fail("expected a car object, not " + LevelJson::describe(car.value()));
        car.only({"position", "heading"});
        t.cars.push_back(LevelParts::placement(car, false));
    }
    return t;
}

// Places `count` coins evenly from `from` to `to`, both ends included. From x = 0 to x = 10 with 5
// coins the fractions are 0, 0.25, 0.5, 0.75 and 1, so the coins stand at 0, 2.5, 5, 7.5 and 10. A
// single coin stands at `from`, which also avoids dividing by n - 1 = 0.
void spreadCoins(const LevelJson& c, std::vector<glm::vec3>& out) {
    const glm::vec3 from = c.vec3("from");
    const glm::vec3 to = c.vec3("to");
    const int n = c.integer("count");
    if (n < 1 || n > 200) c.member("count").fail("expected a count from 1 to 200");
    for (int i = 0; i < n; ++i)
        out.push_back(n == 1 ? from : from + (to - from) * (float(i) / float(n - 1)));
}

void coins(const LevelJson& top, const GroundData* ground, std::vector<glm::vec3>& out) {
    if (!top.has("coins")) return;
    for (const LevelJson& c : top.list("coins")) {
        if (!c.value().is_object())
            c.fail("expected a coin object, not " + LevelJson::describe(c.value()));
        c.only({"position", "from", "to", "count"});
        // Marks where this entry's coins begin, so that only these are checked and an error points
        // at the entry they came from.
        const std::size_t first = out.size();
        if (c.has("position"))
            out.push_back(c.vec3("position"));
        else
            spreadCoins(c, out);
        for (std::size_t i = first; ground && i < out.size(); ++i)
            LevelParts::insideGround(c, out[i], *ground);
    }
}

std::vector<PathData> paths(const LevelJson& top, const GroundData* ground) {
    std::vector<PathData> out;
    if (!top.has("paths")) return out;
    for (const LevelJson& p : top.list("paths")) {
        if (!p.value().is_object())
            p.fail("expected a path object, not " + LevelJson::describe(p.value()));
        p.only({"name", "points"});
        PathData path;
        path.name = nonEmpty(p, "name", "the path's object name");
        const auto points = p.list("points");
        if (points.size() < 2) p.member("points").fail("expected at least 2 points [x, y, z]");
        for (const LevelJson& q : points) {
            const auto& v = q.value();
            if (!v.is_array() || v.size() != 3)
                q.fail("expected a point [x, y, z] in metres, not " + LevelJson::describe(v));
            const auto n = q.items();
            path.points.emplace_back(n[0].asNumber(), n[1].asNumber(), n[2].asNumber());
            if (ground) LevelParts::insideGround(q, path.points.back(), *ground);
        }
        out.push_back(std::move(path));
    }
    return out;
}

// Fills `objects` with names that zones may refer to. Traffic sets, zones and paths must not share
// a name; as the sets go first, a zone named like a set is the one reported. Props are added
// without a claim, so several props may have the same name.
void names(const LevelJson& top, const LevelData& level, std::set<std::string>& objects) {
    // The pointer is rebuilt from an index into `level`, which works because read() adds one entry
    // per list item, in file order.
    auto claim = [&](const std::string& name, const std::string& pointer) {
        if (!objects.insert(name).second)
            LevelJson(top.value(), pointer)
                .fail("the name '" + name +
                      "' is already used in this level (expected one name per zone, traffic set "
                      "and path)");
    };
    for (std::size_t i = 0; i < level.traffic.size(); ++i)
        claim(level.traffic[i].name, "/traffic/" + std::to_string(i) + "/name");
    for (std::size_t i = 0; i < level.zones.size(); ++i)
        claim(level.zones[i].name, "/zones/" + std::to_string(i) + "/name");
    for (std::size_t i = 0; i < level.paths.size(); ++i)
        claim(level.paths[i].name, "/paths/" + std::to_string(i) + "/name");
    for (const PropData& p : level.props) objects.insert(p.name);
}

// Covers the spawn, zones, traffic cars and the level's own road points. Coins and path points
// were checked while being read, and the shared roads are not looked at here.
void onGround(const LevelJson& top, const LevelData& level, const GroundData& ground) {
    auto check = [&](const std::string& pointer, const glm::vec3& p) {
        LevelParts::insideGround(LevelJson(top.value(), pointer), p, ground);
    };
    check("/spawn/position", level.spawn.position);
    for (std::size_t i = 0; i < level.zones.size(); ++i)
        check("/zones/" + std::to_string(i) + "/position", level.zones[i].placement.position);
    for (std::size_t i = 0; i < level.traffic.size(); ++i)
        for (std::size_t c = 0; c < level.traffic[i].cars.size(); ++c)
            check("/traffic/" + std::to_string(i) + "/cars/" + std::to_string(c) + "/position",
                  level.traffic[i].cars[c].position);
    for (std::size_t r = 0; r < level.roads.size(); ++r)
        for (std::size_t i = 0; i < level.roads[r].points.size(); ++i)
            check("/roads/" + std::to_string(r) + "/points/" + std::to_string(i),
                  level.roads[r].points[i].position);
}

void read(const LevelJson& top, const EnvironmentData* env, LevelData& level) {
    top.only({"format", "environment", "objective", "instruction", "spawn", "roads", "zones",
              "traffic", "coins", "props", "paths", "groups", "hills", "manoeuvres", "ambient",
              "race"});
    LevelParts::format(top);
    level.environment = top.integer("environment");
    if (level.environment < 0 || level.environment >= kEnvironments)
        top.member("environment").fail("expected an environment number from 0 to 4");
    if (env && env->index >= 0 && level.environment != env->index)
        top.member("environment")
            .fail(std::to_string(level.environment) + " is not where this level plays (expected " +
                  std::to_string(env->index) + ")");
    level.objective = nonEmpty(top, "objective", "the level's objective text");
    level.instruction = nonEmpty(top, "instruction", "the level's instruction text");
    const LevelJson spawn = top.object("spawn");
    spawn.only({"position", "heading"});
    level.spawn = LevelParts::placement(spawn, true);
    level.roads = LevelParts::roads(top);
    // Kept in a variable because behaviourFields needs each zone's JSON again, paired with
    // level.zones by index.
    const auto zones = top.list("zones");
    for (const LevelJson& z : zones) level.zones.push_back(zone(z));
    if (top.has("traffic"))
        for (const LevelJson& t : top.list("traffic")) level.traffic.push_back(trafficSet(t));
    const GroundData* ground = env ? &env->ground : nullptr;
    coins(top, ground, level.coins);
    level.props = LevelParts::props(top, ground);
    level.paths = paths(top, ground);
    // The order matters from here on: names() needs the zones, traffic, props and paths in place,
    // and the calls after it take the set it fills.
    std::set<std::string> objects;
    names(top, level, objects);
    CourseFile::read(top, level, objects, ground);
    for (std::size_t i = 0; i < zones.size(); ++i)
        behaviourFields(zones[i], level.zones[i], objects);
    if (top.has("ambient"))
        level.ambient = AmbientFile::read(top.object("ambient"), ground, objects);
    // RaceFile gets the level as filled so far; `sharedRoads` is still empty at this point.
    if (top.has("race")) level.race = RaceFile::read(top.object("race"), level, ground, objects);
    if (env) {
        onGround(top, level, env->ground);
        level.sharedRoads = env->roads;
    }
    // Has to come after the shared roads are copied: a level may have no roads of its own when its
    // environment has some.
    if (level.roads.empty() && level.sharedRoads.empty())
        top.fail("no road (expected roads in the level or its environment)");
}

}  // namespace

// `level` is filled through the lambda's reference, so after a failure it may be half full; it is
// then dropped and the caller gets nothing.
std::optional<LevelData> LevelFile::parse(const std::string& text, const std::string& path,
                                          const EnvironmentData* env, Log& log) {
    LevelData level;
    level.file = path;
    const bool ok = FileText::parse(text, path, log, [&](const LevelJson& top) {
        read(top, env, level);
        level.format = LevelParts::kFormat;
    });
    if (!ok) return std::nullopt;
    return level;
}

std::optional<LevelData> LevelFile::load(const std::string& path, Log& log) {
    const auto text = FileText::read(path, log);
    return text ? parse(*text, path, nullptr, log) : std::nullopt;
}

std::optional<LevelData> LevelFile::load(const std::string& path, const EnvironmentData& env,
                                         Log& log) {
    const auto text = FileText::read(path, log);
    return text ? parse(*text, path, &env, log) : std::nullopt;
}

}  // namespace bl
