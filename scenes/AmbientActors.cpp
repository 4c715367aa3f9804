/*
 * Turns the ambient data of a level into scene objects: `install` registers `build` with the level
 * builder, and `build` hangs lanes, traffic, passenger groups, people, radio zones and ground
 * patches under a new "Ambient" object. The steps share one map from name to object, seeded with
 * the children of "Props". Lanes must come before traffic, which looks its lanes up there, and the
 * switches come last because they resolve names the other steps entered. `wirePlayerBuses`
 * searches the finished tree, so it has to run after `build`.
 */
#include "scenes/AmbientActors.h"

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "level/AnimatorAnimPlay.h"
#include "level/ONOFF.h"
#include "level/SoldierScript.h"
#include "level/busmove.h"
#include "level/changeground.h"
#include "level/enabledisable.h"
#include "level/randompassenger.h"
#include "level/trigrandomaudio.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/AmbientPeople.h"
#include "scenes/AmbientVehicles.h"
#include "scenes/GroundTextures.h"
#include "scenes/levels/AmbientBuilder.h"
#include "scenes/levels/AmbientData.h"
#include "scenes/levels/AmbientFile.h"

namespace bl {

namespace {

using Named = std::map<std::string, GameObject*>;

constexpr float kPassengerSpacing = 1.1f;

void place(GameObject& g, const Placement& p) {
    g.transform().setLocalPosition(p.position);
    g.transform().setLocalEulerAngles({0.0f, p.heading, 0.0f});
}

// A word that is not in the list gives 0, so the actor gets the first animation instead of an
// error.
int indexOf(const std::vector<std::string_view>& words, const std::string& word) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return static_cast<int>(i);
    return 0;
}

GameObject& lanes(const AmbientData& a, GameObject& ambient, Named& named) {
    GameObject& group = ambient.createChild("Lanes");
    for (const auto& lane : a.lanes) {
        GameObject& path = group.createChild(lane.name);
        // `vehicle` picks waypoints by child index, so they are created in the order of the lane's
        // points. A point's second coordinate becomes z.
        for (std::size_t i = 0; i < lane.points.size(); ++i)
            path.createChild("WP" + std::to_string(i))
                .transform()
                .setLocalPosition(
                    {lane.points[i].x, AmbientVehicles::kLaneHeight, lane.points[i].y});
        named[lane.name] = &path;
    }
    return group;
}

// Needs a lane with at least one waypoint and a `start` inside it, because the waypoint count is
// the divisor of the wrap-around below.
void vehicle(const AmbientData::Vehicle& v, int i, GameObject& set, GameObject& lane) {
    const std::string name = "vehicle" + std::to_string(i);
    AmbientVehicles::Made made = v.kind == "bus" ? AmbientVehicles::bus(set, name, i)
                                                 : AmbientVehicles::car(set, name, v.color);
    GameObject& g = *made.vehicle;
    const std::size_t n = lane.childCount();
    const glm::vec3 from =
        lane.child(static_cast<std::size_t>(v.start)).transform().localPosition();
    // The lane is a closed loop: with 4 waypoints, a vehicle starting at 3 faces waypoint 0.
    const glm::vec3 to =
        lane.child((static_cast<std::size_t>(v.start) + 1) % n).transform().localPosition();
    g.transform().setLocalPosition(from);
    // The yaw is measured from +Z towards +X, hence x before z in atan2: driving from x 0 to x 10
    // at the same z gives 90 degrees.
    g.transform().setLocalEulerAngles(
        {0.0f, glm::degrees(std::atan2(to.x - from.x, to.z - from.z)), 0.0f});
    busmove& move = g.addComponent<busmove>();
    move.path = lane;
    move.constantSpeed = v.speed;
    // The vehicle already stands on waypoint `start`, so the first one to drive to is the one
    // after it.
    move.currentWaypointIndex = (v.start + 1) % static_cast<int>(n);
    for (GameObject* t : made.tires) move.tires.emplace_back(*t);
}

void traffic(const AmbientData& a, GameObject& ambient, Named& named) {
    GameObject& group = ambient.createChild("TrafficSets");
    // The number of groups is fixed, whatever the data holds: with two sets given, the third group
    // is "emptytraffic2". Sets in the data beyond kTrafficSets are not built.
    for (int s = 0; s < AmbientFile::kTrafficSets; ++s) {
        const bool given = s < static_cast<int>(a.traffic.size());
        GameObject& set = group.createChild(given ? a.traffic[static_cast<std::size_t>(s)].name
                                                  : "emptytraffic" + std::to_string(s));
        // A filler set is left out of the name map, so a switch cannot refer to it.
        if (!given) {
            set.setActive(false);
            continue;
        }
        const auto& t = a.traffic[static_cast<std::size_t>(s)];
        // `at` throws when the lane's name is not in the map, which stops the build instead of
        // leaving a vehicle without a path.
        for (std::size_t i = 0; i < t.vehicles.size(); ++i)
            vehicle(t.vehicles[i], static_cast<int>(i), set, *named.at(t.vehicles[i].lane));
        set.setActive(t.active);
        named[t.name] = &set;
    }
}

void passengers(const AmbientData& a, GameObject& ambient, Named& named) {
    for (const auto& c : a.passengers) {
        GameObject& group = ambient.createChild(c.name);
        place(group, c.placement);
        group.setActive(false);  // picks its four when the place comes alive
        auto& pick = group.addComponent<randompassenger>();
        // Centres the row on the group's origin: four people stand at x -1.65, -0.55, 0.55 and
        // 1.65.
        for (int i = 0; i < c.count; ++i) {
            GameObject& p = AmbientPeople::bystander(group, "passenger" + std::to_string(i), i);
            p.transform().setLocalPosition(
                {(static_cast<float>(i) - 0.5f * (c.count - 1)) * kPassengerSpacing, 0.0f, 0.0f});
            p.addComponent<AnimatorAnimPlay>();
            p.setActive(false);
            pick.passengersArray.emplace_back(p);
        }
        // Comes after the loop because the script chooses from `passengersArray` on activation;
        // earlier it would find the array empty.
        group.setActive(true);
        named[c.name] = &group;
    }
}

void bystanders(const AmbientData& a, GameObject& ambient, Named& named) {
    // Counts up across the bystanders so that neighbours in the data get different clothes.
    int look = 0;
    for (const auto& b : a.bystanders) {
        GameObject& p = AmbientPeople::bystander(ambient, b.name, look++);
        place(p, b.placement);
        // The position in the word list is cast straight to the enum, so the list must keep the
        // order of the enum's values. The soldiers below depend on the same match.
        p.addComponent<AnimatorAnimPlay>().selectAnimation =
            static_cast<AnimatorAnimPlay::animationSelected>(
                indexOf(AmbientFile::bystanderAnimations(), b.animation));
        named[b.name] = &p;
    }
    for (const auto& s : a.soldiers) {
        GameObject& p = AmbientPeople::soldier(ambient, s.name);
        place(p, s.placement);
        p.addComponent<SoldierScript>().selectAnimation =
            static_cast<SoldierScript::animationSelected>(
                indexOf(AmbientFile::soldierAnimations(), s.animation));
        named[s.name] = &p;
    }
}

void radio(const AmbientData& a, GameObject& ambient, Named& named) {
    for (const auto& r : a.radio) {
        GameObject& z = ambient.createChild(r.name);
        // The zone has no script of its own. The tag comes from `trigrandomaudio`, the component
        // `wirePlayerBuses` puts on the buses, so both sides use one constant.
        z.setTag(trigrandomaudio::kRadioTag);
        z.transform().setLocalPosition(r.position);
        z.addComponent<BoxCollider>(r.size, glm::vec3(0.0f), true);
        named[r.name] = &z;
    }
}

void grounds(const AmbientData& a, GameObject& ambient, Named& named) {
    for (const auto& p : a.grounds) {
        GameObject& g = ambient.createChild(p.name);
        // Lifted 0.02 so that the patch does not lie in the same plane as a ground at height 0,
        // where the two would flicker.
        g.transform().setLocalPosition({p.center.x, 0.02f, p.center.y});
        // A material for each patch, since the texture scale depends on the patch's size: one tile
        // covers 8 units, so a side of 24 repeats it 3 times.
        auto material = std::make_shared<Material>("ground_patch");
        material->setTextureScale("_MainTex", p.size / 8.0f);
        g.addComponent<MeshRenderer>(MeshBuilder::makePlane(p.size), material);
        auto& change = g.addComponent<changeground>();
        for (const auto& t : p.textures) change.textureground.push_back(GroundTextures::get(t));
        named[p.name] = &g;
    }
}

// Resolves a switch's names in order. An unknown name throws, so a typing error in the data shows
// up at load.
std::vector<Ref<GameObject>> objects(const AmbientData::Switch& s, const Named& named) {
    std::vector<Ref<GameObject>> out;
    for (const auto& name : s.objects) {
        // An empty name keeps its place as an empty reference, because position matters: in "a",
        // "", "b" the last must stay at index 2.
        if (name.empty()) {
            out.emplace_back();
            continue;
        }
        auto it = named.find(name);
        if (it == named.end()) throw std::runtime_error("no object named '" + name + "'");
        out.emplace_back(*it->second);
    }
    return out;
}

// Switches are not entered in the map themselves, so one switch cannot name another.
void switches(const AmbientData& a, GameObject& ambient, const Named& named) {
    for (const auto& s : a.switches)
        ambient.createChild(s.name).addComponent<ONOFF>().aa = objects(s, named);
    for (const auto& s : a.perLevel) {
        GameObject& g = ambient.createChild(s.name);
        g.setActive(false);  // its fields first, then its activation shows the level's entry
        g.addComponent<enabledisable>().levels = objects(s, named);
        g.setActive(true);
    }
}

// Without a "Props" child the map just starts empty. Where two names are equal the later entry
// wins, so an ambient actor replaces a prop of the same name for the switches.
Named props(GameObject& root) {
    Named named;
    if (GameObject* group = root.findChild("Props"))
        for (const auto& p : group->children()) named[p->name()] = p.get();
    return named;
}

}  // namespace

void AmbientActors::install(Engine& engine) {
    AmbientBuilder::install(engine).set(
        [](const AmbientData& ambient, GameObject& root) { build(ambient, root); });
}

void AmbientActors::build(const AmbientData& a, GameObject& root) {
    GameObject& ambient = root.createChild("Ambient");
    Named named = props(root);
    lanes(a, ambient, named);
    traffic(a, ambient, named);
    passengers(a, ambient, named);
    bystanders(a, ambient, named);
    radio(a, ambient, named);
    grounds(a, ambient, named);
    switches(a, ambient, named);
}

void AmbientActors::wirePlayerBuses(GameObject& environment,
                                    const std::vector<Ref<GameObject>>& buses) {
    // The path is relative, so `environment` must be the object that `build` received as its root.
    // Without ambient traffic there is nothing to wire.
    GameObject* sets = environment.findPath("Ambient/TrafficSets");
    if (!sets) return;
    for (const auto& bus : buses) {
        if (!bus) continue;
        auto& audio = bus->addComponent<trigrandomaudio>();
        // The filler sets are listed too, so the list has one entry per group under "TrafficSets".
        for (const auto& set : sets->children()) audio.traffic.emplace_back(*set);
    }
}

}  // namespace bl
