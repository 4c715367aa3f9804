/*
 * Builds the object trees of a level and of its environment from their checked data. `build` makes
 * the parts in an order that lets later ones find earlier ones: traffic sets, props and paths are
 * remembered by name in a `LevelBuildContext` before the zones attach behaviours that may ask for
 * them. `buildEnvironment` shares the road and prop helpers but has no such context. Meshes and
 * materials go through a `LevelMeshes` that lives for one call.
 */
#include "scenes/levels/LevelBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/levels/AmbientBuilder.h"
#include "scenes/levels/CourseBuilder.h"
#include "scenes/levels/EnvironmentDressing.h"
#include "scenes/levels/LevelBuildContext.h"
#include "scenes/levels/LevelLayout.h"
#include "scenes/levels/LevelMeshes.h"
#include "scenes/levels/PropPrefabs.h"
#include "scenes/levels/RoadMeshes.h"
#include "scenes/levels/RoadPath.h"
#include "scenes/levels/ZoneBehaviours.h"

namespace bl {

namespace {

const glm::vec3 kAsphalt{0.2f, 0.21f, 0.23f};
const glm::vec3 kKerb{0.72f, 0.72f, 0.7f};
const glm::vec3 kLine{0.95f, 0.95f, 0.9f};
const glm::vec3 kCarColors[] = {{0.75f, 0.1f, 0.1f},   {0.1f, 0.3f, 0.7f},  {0.9f, 0.9f, 0.88f},
                                {0.15f, 0.15f, 0.17f}, {0.85f, 0.7f, 0.1f}, {0.2f, 0.55f, 0.3f}};

// Only the heading turns the object. `mark` relies on this: a zone that stays level keeps its
// paint flat on the ground.
void place(GameObject& g, const Placement& p) {
    g.transform().setLocalPosition(p.position);
    g.transform().setLocalEulerAngles({0.0f, p.heading, 0.0f});
}

// Road meshes are named by what they are made from, so a level loaded again reuses them.
std::string roadKey(const std::vector<RoadData>& all, std::size_t drawn, RoadMeshes::Part part) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over every number that shapes the mesh
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    // The same list of roads gives different meshes for another count of drawn roads or another
    // part, so both belong in the key.
    mix(&drawn, sizeof drawn);
    mix(&part, sizeof part);
    for (const RoadData& r : all) {
        // Fields are mixed one at a time because the road holds its points in a vector: hashing
        // the struct itself would cover a pointer, which differs on every load. A new field that
        // shapes the mesh must be mixed in too, or a changed road keeps its old key.
        const bool flags[] = {r.closed, r.kerbs, r.centreLine};
        mix(flags, sizeof flags);
        for (const RoadPoint& p : r.points) {
            mix(&p.position, sizeof p.position);
            mix(&p.width, sizeof p.width);
        }
        // Marks where a road ends, so the key depends on how the points are shared out between
        // roads and not just on their sequence.
        mix("|", 1);
    }
    return "road_" + std::to_string(h);
}

void drawPart(GameObject& g, RoadMeshes::Part part, const std::vector<RoadData>& all,
              std::size_t drawn, LevelMeshes& m, const glm::vec3& rgb) {
    const std::string name = roadKey(all, drawn, part);
    auto mesh = m.mesh(name, [&] { return RoadMeshes::build(part, all, drawn, name); });
    // A part can come out empty, as kerbs do when no drawn road has them. The object then exists
    // without a renderer.
    if (!mesh->indices().empty()) g.addComponent<MeshRenderer>(mesh, m.material(rgb, 0.1f));
}

// The drawn roads are the first `drawn` of `all`; the path knows all of them.
RoadPath& road(GameObject& root, const std::vector<RoadData>& all, std::size_t drawn,
               LevelMeshes& m) {
    GameObject& g = root.createChild("Road");
    drawPart(g, RoadMeshes::Part::Asphalt, all, drawn, m, kAsphalt);
    drawPart(g.createChild("Kerbs"), RoadMeshes::Part::Kerbs, all, drawn, m, kKerb);
    drawPart(g.createChild("CentreLine"), RoadMeshes::Part::CentreLine, all, drawn, m, kLine);
    RoadPath& path = g.addComponent<RoadPath>();
    path.setRoads(all);
    return path;
}

// Finishes, failures, checkpoints and the school's spot are painted on the ground so the player
// sees where they are; the course scripts hide the paint by its name when a finish is reached.
void mark(GameObject& zone, const ZoneData& z, LevelMeshes& m) {
    // The tag alone decides. With any other tag the function returns before the child is made, so
    // such a zone stays unpainted.
    glm::vec3 rgb;
    if (z.tag == "Complete")
        rgb = {0.2f, 0.8f, 0.3f};
    else if (z.tag == "Failed")
        rgb = {0.85f, 0.2f, 0.15f};
    else if (z.tag == "BackToSpot")
        rgb = {0.25f, 0.55f, 0.9f};
    else if (z.tag == "w")
        rgb = {0.95f, 0.8f, 0.2f};
    else
        return;
    // Scripts find the paint by this exact name, so the spelling must stay as it is.
    GameObject& g = zone.createChild("plane colou f");
    // The paint is a child of the zone, so the zone's own height is taken off to land 5 cm above y
    // = 0: a zone at 1.5 gives a local height of -1.45.
    g.transform().setLocalPosition({0.0f, 0.05f - z.placement.position.y, 0.0f});
    const std::string name = "mark_" + std::to_string(z.size.x) + "_" + std::to_string(z.size.z);
    g.addComponent<MeshRenderer>(m.mesh(name,
                                        [&] {
                                            return MeshBuilder::makePlane({z.size.x, z.size.z});
                                        }),
                                 m.glowing(rgb));
}

void zones(const LevelData& level, GameObject& root, LevelBuildContext& context, LevelMeshes& m) {
    GameObject& group = root.createChild("Zones");
    // Runs parallel to `level.zones`: `made[i]` is the object of zone i, which the two later
    // passes rely on. Skipping a zone in the first loop would shift them.
    std::vector<GameObject*> made;
    for (const ZoneData& z : level.zones) {
        GameObject& g = group.createChild(z.name);
        g.setTag(z.tag);
        place(g, z.placement);
        g.addComponent<BoxCollider>(z.size, glm::vec3(0.0f), true);
        mark(g, z, m);
        context.remember(g);
        made.push_back(&g);
    }
    // Behaviours come once every named object exists, so their fields can name any of them.
    const ZoneBehaviours& registry = ZoneBehaviours::install(context.engine());
    for (std::size_t i = 0; i < level.zones.size(); ++i) {
        const ZoneData& z = level.zones[i];
        if (z.behaviour.empty()) continue;
        const std::string where = level.file + ": /zones/" + std::to_string(i) + "/behaviour: ";
        const ZoneBehaviours::Attach* attach = registry.find(z.behaviour);
        // A behaviour that is not registered costs only itself: the zone keeps its collider and
        // paint, and the rest of the level is still built.
        if (!attach) {
            context.engine().log().error(where + "the behaviour '" + z.behaviour +
                                         "' is not available in this scene");
            continue;
        }
        // Attaching may throw, for instance when the context knows no object by a name in the
        // fields. Catching inside the loop lets the remaining zones get their behaviours.
        try {
            (*attach)(*made[i], z.fields, context);
        } catch (const std::exception& e) {
            context.engine().log().error(where + e.what());
        }
    }
    // Switched off last, so an inactive zone still has its behaviour for when it is switched on.
    for (std::size_t i = 0; i < level.zones.size(); ++i)
        if (!level.zones[i].active) made[i]->setActive(false);
}

void traffic(const LevelData& level, GameObject& root, LevelBuildContext& context, LevelMeshes& m) {
    for (const TrafficSetData& t : level.traffic) {
        GameObject& set = root.createChild(t.name);
        for (std::size_t i = 0; i < t.cars.size(); ++i) {
            PropData car;
            car.prefab = "parkedcar";
            // Numbering starts again in each set, so "car0" can occur several times in a level.
            // That is why only the set is remembered by name, not its cars.
            car.name = "car" + std::to_string(i);
            car.placement = t.cars[i];
            // The six colours repeat in order: car 6 has the colour of car 0 again. The choice
            // rests on the index alone, so it is the same on every load.
            car.color = kCarColors[i % std::size(kCarColors)];
            PropPrefabs::make(set, car, m);
        }
        set.setActive(t.active);
        context.remember(set);
    }
}

void coins(const LevelData& level, GameObject& root, LevelMeshes& m) {
    if (level.coins.empty()) return;
    GameObject& group = root.createChild("Coins");
    // One mesh serves all the coins, so its fixed name needs no sizes in it.
    auto mesh = m.mesh("coin", [] {
        const glm::mat4 upright =
            glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
        return MeshBuilder().cylinder(0.45f, 0.1f, 20, upright).build("coin");
    });
    for (std::size_t i = 0; i < level.coins.size(); ++i) {
        GameObject& c = group.createChild("coin" + std::to_string(i));
        c.setTag("coin");
        c.transform().setLocalPosition(level.coins[i]);
        c.addComponent<BoxCollider>(glm::vec3(1.2f), glm::vec3(0.0f), true);
        c.addComponent<MeshRenderer>(mesh, m.glowing({1.0f, 0.8f, 0.15f}));
    }
}

void props(const std::vector<PropData>& list, GameObject& root, LevelBuildContext* context,
           LevelMeshes& m) {
    if (list.empty()) return;
    GameObject& group = root.createChild("Props");
    for (const PropData& p : list) {
        GameObject& g = PropPrefabs::make(group, p, m);
        // A null context means the props belong to an environment: they are made the same way, but
        // no level behaviour can find them through a context.
        if (context) context->remember(g);
    }
}

// Waypoints as children "WP0", "WP1", ... in order, the layout a waypoint follower reads.
void paths(const LevelData& level, GameObject& root, LevelBuildContext& context) {
    for (const PathData& p : level.paths) {
        // The path object itself is not moved here, so the waypoints keep the coordinates given in
        // the file.
        GameObject& path = root.createChild(p.name);
        for (std::size_t i = 0; i < p.points.size(); ++i)
            path.createChild("WP" + std::to_string(i)).transform().setLocalPosition(p.points[i]);
        context.remember(path);
    }
}

}  // namespace

LevelLayout& LevelBuilder::build(const LevelData& level, GameObject& levelRoot, Engine& engine) {
    LevelMeshes meshes;
    // The context is gone when this call returns, so a behaviour must take the references it needs
    // out of it while attaching and not keep the context.
    LevelBuildContext context(engine, levelRoot, level);
    // The level's own roads must come first, since `road` draws the first `drawn` entries. With 2
    // own and 3 shared roads, the path knows 5 and 2 are drawn.
    std::vector<RoadData> all = level.roads;
    all.insert(all.end(), level.sharedRoads.begin(), level.sharedRoads.end());
    RoadPath& path = road(levelRoot, all, level.roads.size(), meshes);
    GameObject& spawn = levelRoot.createChild("SpawnPoint");
    place(spawn, level.spawn);
    traffic(level, levelRoot, context, meshes);
    props(level.props, levelRoot, &context, meshes);
    paths(level, levelRoot, context);
    coins(level, levelRoot, meshes);
    // Comes after traffic, props and paths, whose names the behaviours may look up. Moved earlier,
    // those lookups would throw and the zones would be left without their behaviours.
    zones(level, levelRoot, context, meshes);
    CourseBuilder::hills(level, levelRoot, meshes);
    AmbientBuilder::build(level.ambient, levelRoot, engine, level.file);
    // Grouping gathers objects that already exist under named roots, so it follows the parts that
    // make them.
    CourseBuilder::groups(level, levelRoot);
    // The layout is the level's result for the running game: its texts, spawn point, road path and
    // manoeuvres, kept on the root so that they live as long as the level does.
    LevelLayout& layout = levelRoot.addComponent<LevelLayout>();
    layout.file = level.file;
    layout.objective = level.objective;
    layout.instruction = level.instruction;
    layout.environment = level.environment;
    layout.spawnPoint = spawn;
    layout.road = path;
    layout.manoeuvres = level.manoeuvres;
    return layout;
}

void LevelBuilder::buildEnvironment(const EnvironmentData& env, GameObject& envRoot,
                                    Engine& engine) {
    LevelMeshes meshes;
    EnvironmentDressing::ground(env, envRoot, meshes);
    // An environment without roads gets no "Road" object and so no `RoadPath`, whereas a level
    // always gets one. Here every road is drawn, so the count passed is the full size.
    if (!env.roads.empty()) road(envRoot, env.roads, env.roads.size(), meshes);
    EnvironmentDressing::blocks(env, envRoot, meshes);
    EnvironmentDressing::skyline(env, envRoot, meshes);
    props(env.props, envRoot, nullptr, meshes);
    EnvironmentDressing::sun(env, envRoot);
    AmbientBuilder::build(env.ambient, envRoot, engine, env.file);
}

}  // namespace bl
