#include "platform/vehicle/OpponentDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/vehicle/VehicleController.h"

namespace bl {

namespace {

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

std::vector<GameObject*> activeChildren(const GameObject& path) {
    std::vector<GameObject*> out;
    for (const auto& c : path.children())
        if (c->activeSelf()) out.push_back(c.get());
    return out;
}

}  // namespace

void OpponentDriver::onLoad() {
    vehicle_ = gameObject().getComponent<VehicleController>();
    if (vehicle_) vehicle_->playerVehicle = false;
}

float OpponentDriver::targetSpeed(const GameObject& path, int count) const {
    const auto points = activeChildren(path);
    const float limit = speedLimit / 3.6f;
    float best = limit;
    const glm::vec3 here = transform().position();
    float distance = 0.0f;
    glm::vec3 from = here;
    // Look over the next few waypoints: each turn allows a speed, reachable by braking.
    for (int k = 0; k < 4; ++k) {
        const int i = currentWaypoint + k;
        if (!loop && i + 1 >= count) break;
        const glm::vec3 a =
            points[static_cast<std::size_t>((i + count - 1) % count)]->transform().position();
        const glm::vec3 b = points[static_cast<std::size_t>(i % count)]->transform().position();
        const glm::vec3 c =
            points[static_cast<std::size_t>((i + 1) % count)]->transform().position();
        distance += glm::length(flat(b - from));
        from = b;
        const glm::vec3 in = flat(b - a), out = flat(c - b);
        const float li = glm::length(in), lo = glm::length(out);
        if (li < 1e-3f || lo < 1e-3f) continue;
        const float turn = std::acos(std::clamp(glm::dot(in, out) / (li * lo), -1.0f, 1.0f));
        if (turn < 0.02f) continue;
        const float radius = std::min(li, lo) / turn;
        const float corner = std::sqrt(lateralGrip * radius);
        const float allowed = std::sqrt(
            corner * corner + 2.0f * brakingDecel * std::max(0.0f, distance - reachRadius));
        best = std::min(best, allowed);
    }
    return best;
}

void OpponentDriver::drive() {
    VehicleController* v = vehicle_ ? vehicle_ : gameObject().getComponent<VehicleController>();
    GameObject* path = waypointsContainer.get();
    if (!v || !path) return;
    const auto points = activeChildren(*path);
    const int count = static_cast<int>(points.size());
    if (count == 0 || finished) {
        v->setInputs(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f, 0.0f});
        return;
    }
    if (!v->engineRunning) v->startEngine();
    currentWaypoint = std::clamp(currentWaypoint, 0, count - 1);
    const glm::vec3 pos = transform().position();
    if (glm::length(flat(points[static_cast<std::size_t>(currentWaypoint)]->transform().position() -
                         pos)) < reachRadius) {
        ++currentWaypoint;
        if (currentWaypoint >= count) {
            if (loop) {
                currentWaypoint = 0;
                ++lapsCompleted;
            } else {
                finished = true;
                currentWaypoint = count - 1;
            }
        }
    }
    const glm::vec3 target =
        points[static_cast<std::size_t>(currentWaypoint)]->transform().position();
    const glm::vec3 local = transform().inverseTransformDirection(flat(target - pos));
    const float angle = std::atan2(local.x, local.z);
    const float steer = std::clamp(angle / glm::radians(v->tuning.maxSteerAngle), -1.0f, 1.0f);
    const float error = (targetSpeed(*path, count) * 3.6f - v->speed());
    VehicleInputs in;
    in.steer = steer;
    if (error > 0.0f) in.throttle = std::clamp(error / 4.0f, 0.0f, 1.0f);
    if (error < -2.0f) in.brake = std::clamp((-error - 2.0f) / 10.0f, 0.0f, 1.0f);
    v->setInputs(in);
}

}  // namespace bl
