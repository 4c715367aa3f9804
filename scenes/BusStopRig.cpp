#include "scenes/BusStopRig.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/BusDesign.h"
#include "scenes/BusPrefabs.h"
#include "scenes/BusWash.h"
#include "scenes/FuelPump.h"
#include "scenes/GameplayBuses.h"
#include "scenes/StopPeople.h"

namespace bl {

namespace {

constexpr float kGreeterIn = 13.0f, kGreeterBack = 2.8f;
constexpr float kKerb = 3.5f;     // how far from the door the queue waits
constexpr float kSpacing = 0.9f;  // between people in the queue
constexpr float kWalk = 1.4f;     // walking speed, m/s
constexpr float kClimb = 0.7f;    // seconds for the step through the door
constexpr float kFirst = 1.0f;    // the first one moves once the door is part open
constexpr float kNext = 2.0f;     // each next one that much later

// Where the people meet the door: outside it, a step in front of it, and inside on the floor.
struct Doorway {
    glm::vec3 outside, front, inside;
};

Doorway doorway(const BusDesign& d, const glm::vec3& origin) {
    const float z = (d.doorFrontZ() + d.doorRearZ()) * 0.5f;
    return {origin + glm::vec3(d.halfWidth() + 0.45f, 0.0f, z),
            origin + glm::vec3(d.halfWidth() + 1.6f, 0.0f, z),
            origin + glm::vec3(d.halfWidth() - 0.45f, d.cabinFloorY(), z)};
}

// The next point of a route at walking pace from the last one.
void walkTo(StopPeople::Route& r, const glm::vec3& to) {
    const StopPeople::Point& last = r.points.back();
    r.points.push_back({to, last.time + glm::distance(last.at, to) / kWalk});
}

void climbTo(StopPeople::Route& r, const glm::vec3& to) {
    r.points.push_back({to, r.points.back().time + kClimb});
}

const StopPeople::Look kLooks[] = {
    {{0.85f, 0.3f, 0.25f, 1}, {0.2f, 0.22f, 0.3f, 1}},
    {{0.25f, 0.55f, 0.35f, 1}, {0.35f, 0.28f, 0.2f, 1}},
    {{0.95f, 0.8f, 0.3f, 1}, {0.15f, 0.15f, 0.18f, 1}},
    {{0.4f, 0.45f, 0.85f, 1}, {0.3f, 0.3f, 0.32f, 1}},
};

void camera(GameObject& bus, const char* name, const glm::vec3& eye, const glm::vec3& target) {
    GameObject& g = BusPrefabs::addHook(bus, name);
    g.transform().setLocalPosition(eye);
    g.transform().lookAt(bus.transform().transformPoint(target));
    Camera& cam = g.addComponent<Camera>();
    cam.setFieldOfView(50.0f);
    cam.setClipPlanes(0.2f, 400.0f);
    cam.setDepth(GameplayBuses::kWashCameraDepth);
}

// `count` people queueing along the kerb behind the door, who board one after another: each
// leaves the queue `kNext` seconds after the one before, walks to the door and steps in.
void boarders(GameObject& bus, const char* name, const Doorway& w, int count) {
    GameObject& g = BusPrefabs::addHook(bus, name);
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i);
        const glm::vec3 spot = w.outside + glm::vec3(kKerb, 0.0f, -0.6f - kSpacing * f);
        StopPeople::Route r;
        r.points = {{spot, 0.0f}, {spot, kFirst + kNext * f}};
        walkTo(r, w.front);
        walkTo(r, w.outside);
        climbTo(r, w.inside);
        r.shownUntil = r.points.back().time;
        StopPeople::walker(g, std::string(name) + "_" + std::to_string(i), kLooks[i % 4], r);
    }
}

// Where the alighting walk to: away along the kerb each their own way, clear of the others.
const glm::vec3 kOffTo[] = {{3.2f, 0.0f, -3.5f}, {3.2f, 0.0f, 3.0f}, {4.6f, 0.0f, -0.3f}};

// `count` people stepping down one after another and walking off along the kerb.
void alighters(GameObject& bus, const char* name, const Doorway& w, int count) {
    GameObject& g = BusPrefabs::addHook(bus, name);
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i);
        StopPeople::Route r;
        r.shownFrom = kFirst + kNext * f;
        r.points = {{w.inside, 0.0f}, {w.inside, r.shownFrom}};
        climbTo(r, w.outside);
        walkTo(r, w.front);
        walkTo(r, w.outside + kOffTo[i % 3]);
        StopPeople::walker(g, std::string(name) + "_" + std::to_string(i), kLooks[(i + 1) % 4], r);
    }
}

// People who come up to the door and wait beside it.
void waiting(GameObject& bus, const char* name, const Doorway& w, int count) {
    GameObject& g = BusPrefabs::addHook(bus, name);
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i);
        const glm::vec3 from = w.outside + glm::vec3(kKerb + 1.0f, 0.0f, -3.0f - 1.2f * f);
        const glm::vec3 to = w.outside + glm::vec3(1.2f + 0.7f * f, 0.0f, -1.4f - 0.8f * f);
        StopPeople::walker(g, std::string(name) + "_" + std::to_string(i), kLooks[i % 4], from, to,
                           glm::distance(from, to) / kWalk);
    }
}

void greeter(GameObject& bus, const char* name, const glm::vec3& from, const glm::vec3& to,
             float seconds, int look) {
    GameObject& g = BusPrefabs::addHook(bus, name);
    StopPeople::walker(g, "greeter", kLooks[look], from, to, seconds);
}

void cameras(GameObject& bus, const BusDesign& d, const glm::vec3& origin, const glm::vec3& door) {
    camera(bus, "pickdropCamera", door + glm::vec3(8.0f, 2.6f, 7.0f),
           door + glm::vec3(1.5f, 1.2f, 0.0f));
    camera(bus, "Camerahawa", origin + glm::vec3(d.halfWidth() + 3.5f, 1.1f, d.frontZ() + 1.5f),
           origin + glm::vec3(d.halfWidth(), 0.5f, d.axles[0]));
    // From behind on the left: the attendant at the filler, the hose and the pump beyond.
    camera(bus, "Camerapetrol", origin + glm::vec3(-d.halfWidth() - 3.2f, 2.9f, d.rearZ() - 5.0f),
           origin + glm::vec3(-d.halfWidth() - 1.2f, 1.0f, d.rearZ() + 2.5f));
}

// The station pump's hose, held in the filler on the bus's left while the attendant fills.
void fuelHose(GameObject& boy, const BusDesign& d, const glm::vec3& origin) {
    const glm::vec3 filler = origin + glm::vec3(-d.halfWidth() - 0.05f, 1.0f, d.rearZ() + 2.0f);
    MeshBuilder mb;
    FuelPump::hose(mb, FuelPump::outlet(origin.y), filler + glm::vec3(-0.25f, 0, 0), 0.45f);
    mb.box({0.3f, 0.1f, 0.1f}, glm::translate(glm::mat4(1.0f), filler + glm::vec3(-0.12f, 0, 0)));
    auto black = std::make_shared<Material>("fuelhose");
    black->setColor({0.08f, 0.08f, 0.09f, 1.0f});
    boy.createChild("hose").addComponent<MeshRenderer>(mb.build("fuelhose_held"), black);
}

void attendants(GameObject& bus, const BusDesign& d, const glm::vec3& origin) {
    GameObject& boy = BusPrefabs::addHook(bus, "petrolboy");
    GameObject& p =
        StopPeople::person(boy, "attendant", {{0.8f, 0.15f, 0.15f, 1}, {0.2f, 0.2f, 0.2f, 1}});
    p.transform().setLocalPosition(origin +
                                   glm::vec3(-d.halfWidth() - 0.8f, 0.0f, d.rearZ() + 2.0f));
    p.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    fuelHose(boy, d, origin);
    // Crouched by the front wheel on the door side while the tyres fill.
    GameObject& mechanic = StopPeople::mechanic(
        bus, origin + glm::vec3(d.halfWidth() + 0.7f, 0.0f, d.axles[0] + 0.9f), -90.0f);
    mechanic.setActive(false);
}

}  // namespace

void BusStopRig::build(GameObject& bus, const BusDesign& d, const glm::vec3& origin) {
    const Doorway w = doorway(d, origin);
    const glm::vec3 door = w.outside;
    cameras(bus, d, origin, door);
    boarders(bus, "Pick", w, 3);
    boarders(bus, "Pick1", w, 2);
    boarders(bus, "Pick2", w, 4);
    alighters(bus, "Drop", w, 3);
    // The greeting: two people wait by the door while the greeter comes from the house side.
    waiting(bus, "dooranim", w, 2);
    const glm::vec3 house = door + glm::vec3(9.0f, 0.0f, 0.0f);
    greeter(bus, "cometoshake", house, door + glm::vec3(0.6f, 0, 0), kGreeterIn, 2);
    greeter(bus, "gobackaftershake", door + glm::vec3(0.6f, 0, 0), house, kGreeterBack, 2);
    greeter(bus, "cometoshake1", house, door + glm::vec3(0.6f, 0, 0), kGreeterIn, 3);
    greeter(bus, "gobackaftershake1", door + glm::vec3(0.6f, 0, 0), house, kGreeterBack, 3);
    attendants(bus, d, origin);
    BusWash::build(bus, d);
}

}  // namespace bl
