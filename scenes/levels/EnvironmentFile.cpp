/*
 * Turns the JSON text of an environment into a checked `EnvironmentData`. `load` fetches the text
 * and hands it to `parse`, which runs `read` inside `FileText::parse`, where exceptions become a
 * log line. `read` takes the ground first, because blocks, roads, props and ambient parts are all
 * checked against it. The result is whole or absent: when a check fails, the partly filled data is
 * dropped.
 */
#include "scenes/levels/EnvironmentFile.h"

#include "scenes/levels/AmbientFile.h"
#include "scenes/levels/FileText.h"
#include "scenes/levels/LevelParts.h"
#include "scenes/levels/ZoneKinds.h"

namespace bl {

namespace {

const std::vector<std::string_view> kSurfaces{"grass", "asphalt", "concrete", "sand"};

GroundData ground(const LevelJson& at) {
    at.only({"center", "size", "surface"});
    GroundData g;
    g.center = at.vec2("center");
    g.size = at.vec2("size");
    // Written as a negated "in range" test so that a NaN, for which every comparison is false, is
    // refused as well. Both limits are allowed values.
    if (!(g.size.x >= 20.0f && g.size.y >= 20.0f && g.size.x <= 5000.0f && g.size.y <= 5000.0f))
        at.member("size").fail("expected a ground from 20 to 5000 metres each way");
    g.surface = at.text("surface");
    if (std::find(kSurfaces.begin(), kSurfaces.end(), g.surface) == kSurfaces.end())
        at.member("surface").fail("unknown surface '" + g.surface + "' (expected one of " +
                                  ZoneKinds::quoted(kSurfaces) + ")");
    return g;
}

LightingData lighting(const LevelJson& at) {
    at.only({"sunPitch", "sunYaw", "sunColor", "sunIntensity", "ambient", "sky"});
    LightingData l;
    // The field's own default is passed as the fallback, so `LightingData` stays the one place
    // where defaults are set. The colours get the same effect from the `has` tests.
    l.sunPitch = at.number("sunPitch", l.sunPitch);
    l.sunYaw = at.number("sunYaw", l.sunYaw);
    if (at.has("sunColor")) l.sunColor = at.color("sunColor");
    l.sunIntensity = LevelParts::positive(at, "sunIntensity", 4.0f, l.sunIntensity);
    if (at.has("ambient")) l.ambient = at.color("ambient");
    if (at.has("sky")) l.sky = at.color("sky");
    return l;
}

SkylineData skyline(const LevelJson& at) {
    at.only({"count", "radius", "minHeight", "maxHeight", "color", "seed"});
    SkylineData s;
    s.count = at.integer("count");
    // A count of 0 is valid and means no skyline: the dressing then makes neither the far
    // buildings nor the land under them.
    if (s.count < 0 || s.count > 500) at.member("count").fail("expected a count from 0 to 500");
    s.radius = LevelParts::positive(at, "radius", 3000.0f);
    s.minHeight = LevelParts::positive(at, "minHeight", 500.0f);
    s.maxHeight = LevelParts::positive(at, "maxHeight", 500.0f);
    // Equal heights are allowed and make all the buildings equally tall. A smaller maximum would
    // turn the height range around.
    if (s.maxHeight < s.minHeight) at.member("maxHeight").fail("expected at least minHeight");
    if (at.has("color")) s.color = at.color("color");
    s.seed = at.integer("seed", 1);
    return s;
}

BlockData block(const LevelJson& at, const GroundData& g) {
    // Blocks are elements of a list and could be any JSON value, so the type is checked before
    // members are asked for.
    if (!at.value().is_object())
        at.fail("expected a block object, not " + LevelJson::describe(at.value()));
    at.only({"from", "to", "lots", "minHeight", "maxHeight", "colors", "seed"});
    BlockData b;
    b.from = at.vec2("from");
    b.to = at.vec2("to");
    // Two opposite corners are enough: block and ground are both rectangles along the axes, so
    // everything between the corners lies inside too.
    for (const glm::vec2& corner : {b.from, b.to})
        LevelParts::insideGround(at, glm::vec3(corner.x, 0.0f, corner.y), g);
    const auto lots = at.list("lots");
    if (lots.size() != 2) at.member("lots").fail("expected [across x, along z] lot counts");
    for (std::size_t i = 0; i < 2; ++i) {
        const LevelJson n = lots[i];
        // The type test comes first so that `get<int>` is not run on a string or a list; it also
        // refuses 2.5. The limit of 50 matters beyond this reader: the dressing numbers lots as i
        // * 100 + j, which must not repeat.
        if (!n.value().is_number_integer() || n.value().get<int>() < 1 || n.value().get<int>() > 50)
            n.fail("expected a whole number of lots from 1 to 50");
        b.lots[static_cast<int>(i)] = n.value().get<int>();
    }
    b.minHeight = LevelParts::positive(at, "minHeight", 300.0f);
    b.maxHeight = LevelParts::positive(at, "maxHeight", 300.0f);
    if (b.maxHeight < b.minHeight) at.member("maxHeight").fail("expected at least minHeight");
    for (const LevelJson& c : at.list("colors")) b.colors.push_back(c.asColor());
    // The dressing picks one of these for each building and cannot do so from an empty list.
    if (b.colors.empty()) at.member("colors").fail("expected at least one colour");
    b.seed = at.integer("seed", 1);
    return b;
}

void read(const LevelJson& top, EnvironmentData& env) {
    top.only(
        {"format", "name", "ground", "lighting", "skyline", "roads", "blocks", "props", "ambient"});
    LevelParts::format(top);
    env.name = top.text("name");
    if (env.name.empty()) top.member("name").fail("missing or empty (expected the place's name)");
    env.ground = ground(top.object("ground"));
    if (top.has("lighting")) env.lighting = lighting(top.object("lighting"));
    if (top.has("skyline")) env.skyline = skyline(top.object("skyline"));
    env.roads = LevelParts::roads(top);
    const LevelJson& t = top;
    // `LevelParts::roads` is not given the ground, so its points are checked here. By now they are
    // plain data, so the JSON pointer is rebuilt by hand: the first point of the second road is
    // reported as /roads/1/points/0.
    for (std::size_t r = 0; r < env.roads.size(); ++r)
        for (std::size_t i = 0; i < env.roads[r].points.size(); ++i)
            LevelParts::insideGround(LevelJson(t.value(), "/roads/" + std::to_string(r) +
                                                              "/points/" + std::to_string(i)),
                                     env.roads[r].points[i].position, env.ground);
    if (top.has("blocks"))
        for (const LevelJson& b : top.list("blocks")) env.blocks.push_back(block(b, env.ground));
    env.props = LevelParts::props(top, &env.ground);
    // Collected after the props are read, so the ambient reader gets the names they have already
    // taken.
    std::set<std::string> names;
    for (const PropData& p : env.props) names.insert(p.name);
    if (top.has("ambient"))
        env.ambient = AmbientFile::read(top.object("ambient"), &env.ground, names);
}

}  // namespace

std::optional<EnvironmentData> EnvironmentFile::parse(const std::string& text,
                                                      const std::string& path, Log& log) {
    EnvironmentData env;
    env.file = path;
    const bool ok = FileText::parse(text, path, log, [&](const LevelJson& top) {
        read(top, env);
        // Reached only when `read` came through without an exception, so a returned environment
        // carries the format this reader supports.
        env.format = LevelParts::kFormat;
    });
    if (!ok) return std::nullopt;
    return env;
}

// An empty result has already been logged, by the read or by the parse, so callers need not report
// it again.
std::optional<EnvironmentData> EnvironmentFile::load(const std::string& path, Log& log) {
    const auto text = FileText::read(path, log);
    return text ? parse(*text, path, log) : std::nullopt;
}

}  // namespace bl
