#include "app/DriveToCommand.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>

#include "app/AutomationDriver.h"
#include "app/NumberArgument.h"
#include "app/ZoneEntryWatch.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/RoadAutopilot.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/levels/LevelLayout.h"
#include "scenes/levels/RoadPath.h"

namespace bl {

namespace {

using Args = std::vector<std::string>;

constexpr double kDefaultSeconds = 120.0;

struct Zone {
    GameObject* object = nullptr;
    TargetBox box;
};

constexpr float kApproach = 5.0f;  // m from the road's end a manoeuvre may start
constexpr char kGearOperation[] = "reverseGear";

struct Way {
    std::vector<RoadAutopilot::Leg> legs;
    Zone zone;
    float length = 0.0f;
};

const LevelLayout* levelLayout(Engine& engine) {
    for (const LevelLayout* layout : engine.findObjectsOfType<LevelLayout>())
        if (layout->road) return layout;
    return nullptr;
}

const RoadPath* levelRoad(Engine& engine) {
    if (const LevelLayout* layout = levelLayout(engine)) return layout->road.get();
    return engine.findObjectOfType<RoadPath>();
}

const ManoeuvreData* manoeuvreInto(const LevelLayout* layout, const GameObject& zone) {
    if (!layout) return nullptr;
    for (const ManoeuvreData& m : layout->manoeuvres)
        if (m.zone == zone.name()) return &m;
    return nullptr;
}

// The gear selector on the driving controls, pressed as a player presses it; whether the bus is
// in the gear wanted afterwards.
bool shiftGear(Engine& engine, bool reverse) {
    VehicleController* v = VehiclePackage::of(engine).playerVehicle();
    if (!v) return false;
    if ((v->currentGear < 0) == reverse) return true;
    for (Button* b : engine.findObjectsOfType<Button>())
        if (b->clickable() && b->operation() == kGearOperation) {
            b->click();
            break;
        }
    return (v->currentGear < 0) == reverse;
}

std::optional<TargetBox> activeZoneBox(const GameObject& zone) {
    for (const auto& comp : zone.components()) {
        const auto* box = dynamic_cast<const BoxCollider*>(comp.get());
        if (!box || !box->isTrigger() || !box->isActiveAndEnabled()) continue;
        const Transform& t = zone.transform();
        return TargetBox{t.transformPoint(box->center()), t.rotation(),
                         box->size() * t.lossyScale()};
    }
    return std::nullopt;
}

glm::vec2 plan(const glm::vec3& p) {
    return {p.x, p.z};
}

// Whether the way starts behind the bus: its first leg of some length points backwards.
bool startsBehind(const std::vector<RoadPoint>& way, const glm::vec3& forward) {
    for (std::size_t i = 1; i < way.size(); ++i) {
        const glm::vec2 leg = plan(way[i].position) - plan(way[0].position);
        if (glm::length(leg) > 1.0f) return glm::dot(leg, plan(forward)) < 0.0f;
    }
    return false;
}

// The road point after `at`, coming from `from`: the neighbour that goes on straightest.
std::optional<std::size_t> nextNode(const RoadGraph& g, std::size_t from, std::size_t at) {
    const glm::vec2 heading = plan(g.nodes()[at].position - g.nodes()[from].position);
    std::optional<std::size_t> best;
    float bestCos = -2.0f;
    for (const RoadGraph::Segment& s : g.segments()) {
        if (s.from != at && s.to != at) continue;
        const std::size_t n = s.from == at ? s.to : s.from;
        if (n == from) continue;
        const glm::vec2 leg = plan(g.nodes()[n].position - g.nodes()[at].position);
        const float cos =
            glm::dot(leg, heading) / std::max(glm::length(leg) * glm::length(heading), 1e-6f);
        if (cos > bestCos) {
            bestCos = cos;
            best = n;
        }
    }
    return best;
}

// The way along the road from the bus to `to`. The bus cannot turn round on its buttons, so a
// way that starts behind it is taken onward instead: along the road ahead, point by point, until
// the way from there no longer leads back.
std::vector<RoadPoint> roadWay(const RoadPath& road, const Transform& bus, const glm::vec3& to) {
    std::vector<RoadPoint> way = road.route(bus.position(), to);
    if (way.size() < 2 || !startsBehind(way, bus.forward())) return way;
    const RoadGraph& g = road.graph();
    const auto spot = g.nearest(bus.position());
    const RoadGraph::Segment& stretch = g.segments()[spot->segment];
    const bool toB =
        glm::dot(plan(g.nodes()[stretch.to].position - spot->point), plan(bus.forward())) >= 0.0f;
    std::size_t behind = toB ? stretch.from : stretch.to, ahead = toB ? stretch.to : stretch.from;
    std::vector<RoadPoint> onward{RoadPoint{spot->point, spot->width}};
    for (std::size_t i = 0; i < g.nodes().size(); ++i) {
        onward.push_back(g.nodes()[ahead]);
        const std::vector<RoadPoint> rest = road.route(g.nodes()[ahead].position, to);
        if (rest.size() < 2) return way;
        // Its first point on from here (the route repeats the point it starts at).
        std::size_t first = 1;
        while (first + 1 < rest.size() &&
               glm::distance(plan(rest[first].position), plan(g.nodes()[ahead].position)) < 0.05f)
            ++first;
        const bool back =
            glm::distance(plan(rest[first].position), plan(g.nodes()[behind].position)) < 0.05f;
        const auto next = back ? nextNode(g, behind, ahead) : std::nullopt;
        if (!next) {
            onward.insert(onward.end(), rest.begin() + static_cast<std::ptrdiff_t>(first),
                          rest.end());
            return onward;
        }
        behind = ahead;
        ahead = *next;
    }
    return way;
}

float planLength(const std::vector<PathPoint>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(plan(points[i].position), plan(points[i - 1].position));
    return length;
}

std::vector<PathPoint> pathOf(const std::vector<RoadPoint>& points) {
    std::vector<PathPoint> out;
    for (const RoadPoint& p : points) out.push_back({p.position, p.width});
    return out;
}

// Along the road to where the manoeuvre starts, a stop there, then its legs.
std::optional<std::vector<RoadAutopilot::Leg>> manoeuvreWay(const RoadPath& road,
                                                            const Transform& bus,
                                                            const ManoeuvreData& m) {
    const glm::vec2 s = m.legs.front().points.front();
    std::vector<RoadAutopilot::Leg> legs;
    // Standing where it starts already (a drive that stopped there), it begins at once.
    if (glm::distance(plan(bus.position()), s) > kApproach) {
        std::vector<PathPoint> approach = pathOf(roadWay(road, bus, {s.x, 0.0f, s.y}));
        if (approach.size() < 2 || glm::distance(plan(approach.back().position), s) > kApproach)
            return std::nullopt;
        legs.push_back({approach, false});
    }
    for (const ManoeuvreLeg& l : m.legs) {
        std::vector<PathPoint> points;
        for (glm::vec2 p : l.points) points.push_back({{p.x, 0.0f, p.y}, l.width});
        legs.push_back({points, l.reverse});
    }
    return legs;
}

// The way to the zone: its manoeuvre when it has one, else the road when it passes over its box.
std::optional<Way> wayTo(const RoadPath& road, const Transform& bus, const Zone& zone,
                         const ManoeuvreData* manoeuvre) {
    std::vector<RoadAutopilot::Leg> legs;
    if (manoeuvre) {
        auto way = manoeuvreWay(road, bus, *manoeuvre);
        if (!way) return std::nullopt;
        legs = std::move(*way);
    } else {
        legs.push_back({pathOf(roadWay(road, bus, zone.box.center)), false});
    }
    const std::vector<PathPoint>& last = legs.back().path;
    if (last.size() < 2 || !zone.box.covers(last.back().position)) return std::nullopt;
    Way way{std::move(legs), zone, 0.0f};
    for (const RoadAutopilot::Leg& l : way.legs) way.length += planLength(l.path);
    return way;
}

std::string place(const glm::vec3& p) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(1) << "(" << p.x << ", " << p.z << ")";
    return s.str();
}

std::string metres(float m) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(1) << std::abs(m) << " m " << (m >= 0 ? "short" : "past");
    return s.str();
}

// `entered`: the bus drove into the zone's trigger on the way.
std::string outcome(const RoadAutopilot& pilot, const std::string& tag, const std::string& seconds,
                    bool entered) {
    std::string where = place(pilot.transform().position()) + ", " + metres(pilot.distanceToGo());
    if (pilot.legCount() > 1)
        where += ", leg " + std::to_string(pilot.leg() + 1) + " of " +
                 std::to_string(pilot.legCount()) + (pilot.reversing() ? " in reverse" : "");
    where += ")";
    switch (pilot.status()) {
        case RoadAutopilot::Status::Arrived:
            return "";
        case RoadAutopilot::Status::NoControls:
            // A finish hides the driving controls as the bus enters it: reached, not failed.
            if (entered) return "";
            return "'" + tag + "' not reached: the driving controls went away (at " + where;
        case RoadAutopilot::Status::OffRoad:
            return "'" + tag + "' not reached: off the road (at " + where;
        case RoadAutopilot::Status::Stuck:
            // The race's finish holds both buses where they are as the bus enters it.
            if (entered) return "";
            return "'" + tag + "' not reached: stuck (at " + where;
        case RoadAutopilot::Status::NoGear:
            return "'" + tag + "' not reached: the gear selector would not go to " +
                   (pilot.reversing() ? "reverse" : "drive") + " (at " + where;
        case RoadAutopilot::Status::Idle:
        case RoadAutopilot::Status::Driving:
        case RoadAutopilot::Status::TimeUp:
            break;
    }
    return "'" + tag + "' not reached in " + seconds + " s (stopped at " + where;
}

// Whether a bus whose centre was last at `at` touched the box: the finish zones' scripts may
// take the bus away as soon as its front enters, before it can stop.
bool touched(const TargetBox& box, const glm::vec3& at, float halfLength) {
    TargetBox reach = box;
    reach.size += glm::vec3(2.0f * halfLength, 0.0f, 2.0f * halfLength);
    return reach.covers(at);
}

// Frames until the drive ends; its own clock counts game time, this only bounds the wait (a
// stopped clock). Returns where the bus last was.
glm::vec3 runDrive(const Ref<RoadAutopilot>& pilot, CommandContext& c, double seconds) {
    const double frames = std::ceil(seconds / c.frameSeconds) + 2.0 / c.frameSeconds;
    glm::vec3 last = pilot->transform().position();
    for (double i = 0; pilot && pilot->driving() && i < frames; ++i) {
        last = pilot->transform().position();
        c.runFrames(1);
    }
    if (pilot && pilot->driving()) pilot->cancel();
    return last;
}

std::string driveTo(const Args& a, CommandContext& c) {
    if (a.empty() || a.size() > 3) return "usage: drive-to TAG [SECONDS [LEGS]]";
    const std::string& tag = a[0];
    const double seconds = a.size() >= 2 ? NumberArgument::real(a[1]) : kDefaultSeconds;
    const long long legs = a.size() == 3 ? NumberArgument::whole(a[2], 1, 100) : 0;
    if (seconds <= 0.0) return "drive-to needs a time above 0 s";
    VehicleController* v = VehiclePackage::of(c.engine).playerVehicle();
    if (!v) return "no current player vehicle";
    std::vector<Zone> zones;
    for (GameObject* g : c.engine.findAllWithTag(tag))
        if (auto box = activeZoneBox(*g)) zones.push_back({g, *box});
    if (zones.empty()) return "no active zone tagged '" + tag + "'";
    const RoadPath* road = levelRoad(c.engine);
    const LevelLayout* layout = levelLayout(c.engine);
    std::optional<Way> best;
    for (const Zone& zone : zones) {
        auto way = road ? wayTo(*road, v->transform(), zone, manoeuvreInto(layout, *zone.object))
                        : std::nullopt;
        if (way && (!best || way->length < best->length)) best = std::move(way);
    }
    if (!best) return "no road to '" + tag + "'";
    // As for a player, the engine is started first (its button); the drive does not do it.
    if (!v->engineRunning) return "'" + tag + "' not reached: the engine is off";
    GameObject& bus = v->gameObject();
    RoadAutopilot* pilot = bus.getComponent<RoadAutopilot>();
    if (!pilot) pilot = &bus.addComponent<RoadAutopilot>();
    ZoneEntryWatch* watch = bus.getComponent<ZoneEntryWatch>();
    if (!watch) watch = &bus.addComponent<ZoneEntryWatch>();
    watch->watch(*best->zone.object);
    const Ref<ZoneEntryWatch> entry(watch);
    Engine* engine = &c.engine;
    pilot->shift = [engine](bool reverse) { return shiftGear(*engine, reverse); };
    TargetBox box = best->zone.box;
    if (legs > 0 && static_cast<std::size_t>(legs) < best->legs.size()) {
        // Only the first legs: the drive ends standing where the next would begin.
        best->legs.resize(static_cast<std::size_t>(legs));
        box = pilot->legEnd(best->legs.back().path);
    }
    pilot->start(best->legs, box, seconds);
    const Ref<RoadAutopilot> drive(pilot);
    const float halfLength = v->tuning.chassisSize.z * 0.5f;
    const glm::vec3 last = runDrive(drive, c, seconds);
    if (!drive)
        return touched(best->zone.box, last, halfLength)
                   ? ""
                   : "'" + tag + "' not reached: the bus was taken away at " + place(last);
    return outcome(*drive, tag, a.size() >= 2 ? a[1] : "120", entry && entry->entered());
}

}  // namespace

void DriveToCommand::registerWith(AutomationDriver& driver) {
    driver.addCommand("drive-to", "drive-to TAG [SECONDS [LEGS]]", driveTo);
}

}  // namespace bl
