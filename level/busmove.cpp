/*
 * Steers a vehicle round a loop of waypoints by setting its rigidbody's velocity in the physics
 * step. What look() finds ahead at the end of one step decides the next: the player bus makes it
 * stop or hold, another vehicle scales its speed down, and a clear road lets drive() carry on. The
 * gaps stay as they are until the next look().
 */
#include "level/busmove.h"

#include <algorithm>
#include <cmath>

#include "level/traffic.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace bl {

glm::vec3 busmove::steering(const glm::vec3& dir, float speed, const glm::vec3& velocity,
                            float maxChange) {
    // With velocity 0 and speed 10 the change is 10, under a limit of 45; a change of 90 would be
    // halved. drive() multiplies the result by the step time, which makes the limit one per
    // second.
    glm::vec3 s = dir * speed - velocity;
    const float length = glm::length(s);
    if (length > maxChange && length > 0.0f) s *= maxChange / length;
    return s;
}

void busmove::onFirstFrame() {
    rb = gameObject().getComponent<Rigidbody>();
    // drive() restores constantSpeed from this copy after it has been halved.
    originalSpeed = constantSpeed;
    waypoints.clear();
    if (path)
        for (const auto& child : path->children()) waypoints.emplace_back(*child);
    if (const auto* box = gameObject().getComponent<BoxCollider>())
        frontOffset_ = box->center().z + 0.5f * box->size().z;
}

void busmove::everyPhysicsStep() {
    if (!rb || waypoints.empty()) return;
    if (obstacleDetected) {
        rb->setVelocity(glm::vec3(0.0f));
        obstacleDetected = false;
        // The halved speed lasts until the next drive(), which uses it for one step before
        // resetting it.
        constantSpeed *= 0.5f;
    } else if (playerGap_ >= 0.0f && playerGap_ < kHoldGap) {
        // Right behind the player bus: waiting, not creeping into it.
        rb->setVelocity(glm::vec3(0.0f));
        look(transform().position());
    } else {
        drive();
    }
    turnTires();
}

float busmove::queueFactor() const {
    if (queueGap_ < 0.0f || queueGap_ >= kQueueGap) return 1.0f;
    // At a gap of 7.5 this is (7.5 - 3) / (12 - 3) = 0.5; at 3 or less it is 0.
    return std::clamp((queueGap_ - kStopGap) / (kQueueGap - kStopGap), 0.0f, 1.0f);
}

void busmove::drive() {
    const glm::vec3 target =
        waypoints[static_cast<std::size_t>(currentWaypointIndex)]->transform().position();
    const glm::vec3 p = transform().position();
    const float d = glm::length(target - p);
    const glm::vec3 dir = d > 1e-6f ? (target - p) / d : glm::vec3(0.0f);
    const float s = constantSpeed * queueFactor();
    glm::vec3 v = rb->velocity();
    const float speed = glm::length(v);
    const bool behind = speed > 1e-6f && glm::dot(dir, v / speed) < 0.0f;
    // `s` is already computed, so a change here counts from the next step.
    constantSpeed = (d > 2.0f && behind) ? originalSpeed * 0.5f : originalSpeed;
    const auto dt = static_cast<float>(engine().time().fixedDeltaTime());
    v += steering(dir, s, v, maxSteerAngle) * dt;
    v.y = 0.0f;  // it floats at its lane's height; nothing lifts or sinks it
    rb->setVelocity(v);
    faceVelocity();
    if (d < 1.0f)
        currentWaypointIndex = (currentWaypointIndex + 1) % static_cast<int>(waypoints.size());
    // Looks after faceVelocity(), so the ray follows the new heading.
    look(p);
}

void busmove::look(const glm::vec3& from) {
    playerGap_ = queueGap_ = -1.0f;
    auto* world = engine().system<PhysicsWorld>();
    if (!world) return;
    const auto hit = world->raycast(from, transform().forward());
    if (!hit) return;
    const float gap = hit->distance - frontOffset_;
    if (traffic::isPlayer(*hit->collider)) {
        obstacleDetected = true;
        playerGap_ = gap;
    } else if (hit->gameObject().getComponentInParent<busmove>()) {
        queueGap_ = gap;
    }
}

void busmove::faceVelocity() {
    const glm::vec3 v = rb->velocity();
    // Below 0.5 metres a second (0.25 squared) the heading is kept, as a velocity near zero gives
    // no steady direction.
    if (v.x * v.x + v.z * v.z < 0.25f) return;
    transform().setEulerAngles({0.0f, glm::degrees(std::atan2(v.x, v.z)), 0.0f});
}

void busmove::turnTires() {
    const glm::quat r = transform().rotation();
    for (const auto& tire : tires)
        if (tire) tire->transform().setRotation(r);
}

}  // namespace bl
