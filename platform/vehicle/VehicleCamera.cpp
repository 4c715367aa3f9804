#include "platform/vehicle/VehicleCamera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/VehicleController.h"

namespace bl {

bool VehicleCamera::occluded() {
    VehicleController* t = target.get();
    if (!t) return false;
    // From the target outwards: the ray starts inside the target's own chassis and skips it.
    return PhysicsWorld::of(engine()).linecast(t->transform().position(), transform().position());
}

void VehicleCamera::place(const glm::vec3& at, const glm::vec3& lookAt) {
    transform().setPosition(at);
    transform().lookAt(lookAt);
}

void VehicleCamera::chase(float dt) {
    const Transform& t = target->transform();
    glm::vec3 back = t.forward();
    back.y = 0.0f;
    back = glm::length(back) > 1e-3f ? glm::normalize(back) : glm::vec3(0, 0, 1);
    const glm::vec3 focus = t.position() + glm::vec3(0, 1.5f, 0);
    glm::vec3 wanted = t.position() - back * distance + glm::vec3(0, height, 0);
    if (useOcclusion) {
        if (auto hit = PhysicsWorld::of(engine()).raycast(focus, wanted - focus,
                                                          glm::length(wanted - focus)))
            wanted = focus + (hit->point - focus) * 0.9f;
    }
    const float k = 1.0f - std::exp(-followSpeed * dt);
    place(glm::mix(transform().position(), wanted, k), focus);
}

void VehicleCamera::wheelView(float /*dt*/) {
    const Transform& t = target->transform();
    transform().setPositionAndRotation(t.transformPoint(wheelOffset), t.rotation());
    if (useOcclusion && occluded()) mode = Mode::ThirdPerson;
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
            transform().setPositionAndRotation(t.position() + glm::vec3(0, topHeight, 0),
                                               Transform::fromEuler({90.0f, t.eulerAngles().y, 0}));
            break;
    }
}

}  // namespace bl
