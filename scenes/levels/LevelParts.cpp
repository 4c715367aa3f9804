/*
 * Turns JSON values of a level file into plain data structs, and stops at the first bad value with
 * an error at that value's pointer. Roads and props are optional lists whose entries each pass
 * through a private reader; one prop entry may yield many props, since rows and arcs are spread
 * into single ones here. No state is kept between calls, so what a reader needs, such as the
 * ground, must be passed in.
 */
#include "scenes/levels/LevelParts.h"

#include <cmath>

#include "scenes/levels/PropPrefabs.h"
#include "scenes/levels/ZoneKinds.h"

namespace bl {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

void LevelParts::format(const LevelJson& top) {
    const int f = top.integer("format");
    if (f != kFormat)
        top.member("format").fail("format " + std::to_string(f) +
                                  " is not one this game reads (expected " +
                                  std::to_string(kFormat) + ")");
}

float LevelParts::positive(const LevelJson& at, std::string_view key, float largest) {
    const float v = at.number(key);
    // Written as a negated test so that NaN, for which such comparisons are false, is refused too;
    // v <= 0 would let it through.
    if (!(v > 0.0f) || v > largest)
        at.member(key).fail("expected a number above 0 and at most " + LevelJson::shown(largest) +
                            ", not " + LevelJson::shown(v));
    return v;
}

float LevelParts::positive(const LevelJson& at, std::string_view key, float largest,
                           float fallback) {
    return at.has(key) ? positive(at, key, largest) : fallback;
}

Placement LevelParts::placement(const LevelJson& at, bool headingRequired) {
    Placement p;
    p.position = at.vec3("position");
    p.heading = headingRequired ? at.number("heading") : at.number("heading", 0.0f);
    return p;
}

int LevelParts::count(const LevelJson& at) {
    const int n = at.integer("count");
    if (n < 1 || n > 1000) at.member("count").fail("expected a count from 1 to 1000");
    return n;
}

RoadData LevelParts::road(const LevelJson& at) {
    at.only({"name", "points", "closed", "kerbs", "centreLine"});
    RoadData r;
    r.name = at.text("name");
    r.closed = at.flag("closed", false);
    r.kerbs = at.flag("kerbs", true);
    r.centreLine = at.flag("centreLine", true);
    const auto points = at.list("points");
    if (points.size() < 2) at.member("points").fail("expected at least 2 points [x, z, width]");
    for (const LevelJson& p : points) {
        // Checked before the items are read, so that a wrong shape is reported as a point and n[0]
        // to n[2] exist below.
        const auto& v = p.value();
        if (!v.is_array() || v.size() != 3)
            p.fail("expected a point [x, z, width] in metres, not " + LevelJson::describe(v));
        const auto n = p.items();
        const float width = n[2].asNumber();
        if (!(width >= 2.0f && width <= 60.0f))
            n[2].fail("expected a road width from 2 to 60 metres, not " + LevelJson::shown(width));
        r.points.push_back({glm::vec3(n[0].asNumber(), 0.0f, n[1].asNumber()), width});
    }
    // Neighbours less than 0.1 m apart are refused, since a segment with no length has no
    // direction. All heights are 0 here, so the distance is the one on the ground.
    for (std::size_t i = 1; i < r.points.size(); ++i)
        if (glm::length(r.points[i].position - r.points[i - 1].position) < 0.1f)
            points[i].fail("the same point as the one before it");
    return r;
}

std::vector<RoadData> LevelParts::roads(const LevelJson& top) {
    std::vector<RoadData> out;
    if (!top.has("roads")) return out;
    for (const LevelJson& r : top.list("roads")) {
        if (!r.value().is_object())
            r.fail("expected a road object, not " + LevelJson::describe(r.value()));
        out.push_back(road(r));
    }
    return out;
}

void LevelParts::addProps(const LevelJson& at, std::vector<PropData>& out) {
    if (!at.value().is_object())
        at.fail("expected a prop object, not " + LevelJson::describe(at.value()));
    at.only({"prefab", "name", "position", "heading", "scale", "color", "row", "arc"});
    PropData base;
    base.prefab = at.text("prefab");
    if (!PropPrefabs::has(base.prefab))
        at.member("prefab").fail("unknown prefab '" + base.prefab + "' (expected one of " +
                                 ZoneKinds::quoted(PropPrefabs::names()) + ")");
    base.name = at.text("name", base.prefab);
    base.placement.heading = at.number("heading", 0.0f);
    if (at.has("scale")) {
        const LevelJson s = at.member("scale");
        // A single number scales all three axes alike: 2 becomes (2, 2, 2). The test below needs
        // each axis above 0, so (3, 0, 8) is refused even for a flat prop.
        base.scale = s.value().is_number() ? glm::vec3(s.asNumber()) : at.vec3("scale");
        if (!(glm::all(glm::greaterThan(base.scale, glm::vec3(0.0f)))))
            s.fail("expected a scale above 0");
    }
    if (at.has("color")) base.color = at.color("color");
    // Each key present counts 1, so a sum of 0 means no place was given and 2 or 3 means rival
    // ones.
    const int shapes = int(at.has("position")) + int(at.has("row")) + int(at.has("arc"));
    if (shapes != 1) at.fail("expected exactly one of position, row or arc");
    if (at.has("position")) {
        base.placement.position = at.vec3("position");
        out.push_back(base);
        return;
    }
    if (at.has("row")) {
        const LevelJson row = at.object("row");
        row.only({"from", "to", "count"});
        const glm::vec3 from = row.vec3("from");
        const glm::vec3 to = row.vec3("to");
        const int n = count(row);
        for (int i = 0; i < n; ++i) {
            PropData p = base;
            // t runs from 0 to 1 with both ends included: x from 0 to 30 with count 4 gives 0, 10,
            // 20 and 30. A count of 1 would divide by zero, so it takes the start.
            const float t = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
            p.placement.position = from + (to - from) * t;
            p.name = base.name + std::to_string(i);
            out.push_back(p);
        }
        return;
    }
    const LevelJson arc = at.object("arc");
    arc.only({"center", "radius", "from", "to", "count"});
    const glm::vec3 center = arc.vec3("center");
    const float radius = positive(arc, "radius", 2000.0f);
    const float from = arc.number("from");
    const float to = arc.number("to");
    const int n = count(arc);
    for (int i = 0; i < n; ++i) {
        PropData p = base;
        const float t = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
        const float a = from + (to - from) * t;
        // An angle of 0 points to +z and 90 to +x, as headings do. With centre (0, 0, 0) and
        // radius 10, an angle of 90 puts the prop at (10, 0, 0), and a prop heading of 180 there
        // makes 270, which faces back to the centre.
        const float rad = a * kPi / 180.0f;
        p.placement.position = center + radius * glm::vec3(std::sin(rad), 0.0f, std::cos(rad));
        // The heading of an arc's props is counted from the direction out of its centre.
        p.placement.heading = a + base.placement.heading;
        p.name = base.name + std::to_string(i);
        out.push_back(p);
    }
}

std::vector<PropData> LevelParts::props(const LevelJson& top, const GroundData* ground) {
    std::vector<PropData> out;
    if (!top.has("props")) return out;
    for (const LevelJson& p : top.list("props")) {
        const std::size_t first = out.size();
        addProps(p, out);
        // Checks just the props this entry added, so a row that leaves the map is reported at its
        // own entry. A null ground skips the check, and the test takes the prop's position, not
        // its extent.
        for (std::size_t i = first; ground && i < out.size(); ++i)
            insideGround(p, out[i].placement.position, *ground);
    }
    return out;
}

void LevelParts::insideGround(const LevelJson& at, const glm::vec3& p, const GroundData& ground) {
    if (ground.contains(p)) return;
    // The ground is measured in x and z, so the y of these vectors is a z: centre (10, 0) and size
    // (100, 60) give x from -40 to 60 and z from -30 to 30.
    const glm::vec2 lo = ground.center - ground.size * 0.5f;
    const glm::vec2 hi = ground.center + ground.size * 0.5f;
    at.fail("(" + LevelJson::shown(p.x) + ", " + LevelJson::shown(p.z) +
            ") is off the map (expected x from " + LevelJson::shown(lo.x) + " to " +
            LevelJson::shown(hi.x) + " and z from " + LevelJson::shown(lo.y) + " to " +
            LevelJson::shown(hi.y) + ")");
}

}  // namespace bl
