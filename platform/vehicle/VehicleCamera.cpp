#include "platform/vehicle/VehicleCamera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/VehicleController.h"

namespace bl {

namespace {

// `v` flattened onto the ground, as a unit vector (+z when it points straight up or down).
glm::vec3 level(glm::vec3 v) {
    v.y = 0.0f;
    return glm::length(v) > 1e-3f ? glm::normalize(v) : glm::vec3(0, 0, 1);
}

}  // namespace

bool VehicleCamera::occluded() {
    return target && hiddenFrom(transform().position());
}

bool VehicleCamera::hiddenFrom(const glm::vec3& spot) {
    // From the target outwards: the ray starts inside the target's own chassis and skips it.
    return PhysicsWorld::of(engine()).linecast(target->transform().position(), spot);
}

glm::vec3 VehicleCamera::inSight(const glm::vec3& focus, const glm::vec3& spot) {
    const glm::vec3 d = spot - focus;
    const float length = glm::length(d);
    if (length < 1e-4f) return spot;
    if (auto hit = PhysicsWorld::of(engine()).raycast(focus, d, length))
        return focus + (hit->point - focus) * 0.9f;
    return spot;
}

void VehicleCamera::place(const glm::vec3& at, const glm::vec3& lookAt) {
    transform().setPosition(at);
    transform().lookAt(lookAt);
}

void VehicleCamera::chase(float dt) {
    const Transform& t = target->transform();
    const glm::vec3 back = level(t.forward());
    const glm::vec3 focus = t.position() + glm::vec3(0, 1.5f, 0);
    const glm::vec3 wanted = t.position() - back * distance + glm::vec3(0, height, 0);
    const float k = 1.0f - std::exp(-followSpeed * dt);
    const glm::vec3 at = glm::mix(transform().position(), wanted, k);
    // The smoothed spot is what gets tested: a lagging camera can be hidden while the wanted
    // spot is not, and easing in from behind a wall would hide the bus for a second.
    place(useOcclusion ? inSight(focus, at) : at, focus);
}

void VehicleCamera::wheelView(float dt) {
    const Transform& t = target->transform();
    const glm::vec3 spot = t.transformPoint(wheelOffset);
    // Only while hidden: the chosen mode stays, so the view comes back once the way is clear.
    if (wheelViewFallsBack && useOcclusion && hiddenFrom(spot)) {
        chase(dt);
        return;
    }
    transform().setPositionAndRotation(spot, t.rotation());
}

void VehicleCamera::topView() {
    const Transform& t = target->transform();
    const glm::vec3 ahead = level(t.forward());
    const float lead = target->currentGear < 0 ? -topLead : topLead;
    transform().setPositionAndRotation(t.position() + ahead * lead + glm::vec3(0, topHeight, 0),
                                       Transform::fromEuler({90.0f, t.eulerAngles().y, 0}));
}

void VehicleCamera::afterEveryFrame() {
    if (!target) return;
    const float dt = static_cast<float>(engine().time().deltaTime());
    const Transform& t = target->transform();
    switch (mode) {
        case Mode::ThirdPerson:
            chase(dt);
            break;
        case Mode::FirstPerson:
            transform().setPositionAndRotation(t.transformPoint(firstPersonOffset), t.rotation());
            break;
        case Mode::Wheel:
            wheelView(dt);
            break;
        case Mode::Fixed:
            transform().lookAt(t.position());
            break;
        case Mode::Cinematic: {
            cinematicAngle_ += cinematicSpeed * dt;
            const float a = glm::radians(cinematicAngle_);
            place(t.position() + glm::vec3(std::sin(a) * distance, height, std::cos(a) * distance),
                  t.position());
            break;
        }
        case Mode::Top:
            topView();
            break;
    }
}

}  // namespace bl
