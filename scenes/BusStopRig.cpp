#include "scenes/BusStopRig.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/BusDesign.h"
#include "scenes/BusPrefabs.h"
#include "scenes/GameplayBuses.h"
#include "scenes/StopPeople.h"

namespace bl {

namespace {

constexpr float kBoarding = 11.0f;  // inside the 12 s the door stays open
constexpr float kGreeterIn = 13.0f, kGreeterBack = 2.8f;
constexpr float kKerb = 4.0f;  // how far from the bus side the people wait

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

// `count` people between the kerb and the door, each a little behind the one before.
void queue(GameObject& bus, const char* name, const glm::vec3& door, bool boarding, int count) {
    GameObject& g = BusPrefabs::addHook(bus, name);
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i);
        const glm::vec3 kerb = door + glm::vec3(kKerb + 0.6f * f, 0.0f, 1.6f * f - 1.0f);
        const float seconds = kBoarding - 1.5f * f;
        const StopPeople::Look& look = kLooks[i % 4];
        const std::string who = std::string(name) + "_" + std::to_string(i);
        if (boarding)
            StopPeople::walker(g, who, look, kerb, door, seconds);
        else
            StopPeople::walker(g, who, look, door, kerb, seconds);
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
    camera(bus, "Camerapetrol", origin + glm::vec3(-d.halfWidth() - 5.0f, 2.2f, d.rearZ() - 1.0f),
           origin + glm::vec3(-d.halfWidth(), 1.0f, d.rearZ() + 2.0f));
}

void attendants(GameObject& bus, const BusDesign& d, const glm::vec3& origin) {
    GameObject& boy = BusPrefabs::addHook(bus, "petrolboy");
    GameObject& p =
        StopPeople::person(boy, "attendant", {{0.8f, 0.15f, 0.15f, 1}, {0.2f, 0.2f, 0.2f, 1}});
    p.transform().setLocalPosition(origin +
                                   glm::vec3(-d.halfWidth() - 0.8f, 0.0f, d.rearZ() + 2.0f));
    p.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // Crouched by the front wheel on the door side while the tyres fill.
    GameObject& mechanic = StopPeople::mechanic(
        bus, origin + glm::vec3(d.halfWidth() + 0.7f, 0.0f, d.axles[0] + 0.9f), -90.0f);
    mechanic.setActive(false);
}

}  // namespace

void BusStopRig::build(GameObject& bus, const BusDesign& d, const glm::vec3& origin) {
    const glm::vec3 door =
        origin + glm::vec3(d.halfWidth() + 0.5f, 0.0f, (d.doorFrontZ() + d.doorRearZ()) * 0.5f);
    cameras(bus, d, origin, door);
    queue(bus, "Pick", door, true, 3);
    queue(bus, "Pick1", door, true, 2);
    queue(bus, "Pick2", door, true, 4);
    queue(bus, "Drop", door, false, 3);
    // The greeting: two people wait by the door while the greeter comes from the house side.
    queue(bus, "dooranim", door + glm::vec3(1.5f, 0.0f, -2.5f), true, 2);
    const glm::vec3 house = door + glm::vec3(9.0f, 0.0f, 0.0f);
    greeter(bus, "cometoshake", house, door + glm::vec3(0.6f, 0, 0), kGreeterIn, 2);
    greeter(bus, "gobackaftershake", door + glm::vec3(0.6f, 0, 0), house, kGreeterBack, 2);
    greeter(bus, "cometoshake1", house, door + glm::vec3(0.6f, 0, 0), kGreeterIn, 3);
    greeter(bus, "gobackaftershake1", door + glm::vec3(0.6f, 0, 0), house, kGreeterBack, 3);
    attendants(bus, d, origin);
}

}  // namespace bl
