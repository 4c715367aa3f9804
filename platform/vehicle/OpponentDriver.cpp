#include "platform/vehicle/OpponentDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/vehicle/VehicleController.h"

namespace bl {

namespace {

// m/s: the end of an open path is taken at a crawl, so the bus stops there.
constexpr float kCrawl = 2.0f;

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

std::vector<glm::vec3> activePoints(const GameObject& path) {
    std::vector<glm::vec3> out;
    for (const auto& c : path.children())
        if (c->activeSelf()) out.push_back(flat(c->transform().position()));
    return out;
}

}  // namespace

void OpponentDriver::onLoad() {
    vehicle_ = gameObject().getComponent<VehicleController>();
    if (vehicle_) vehicle_->playerVehicle = false;
    // An empty entry leaves the path the scene gave.
    if (raceLevel >= 0 && raceLevel < static_cast<int>(levelPaths.size()))
        if (GameObject* path = levelPaths[static_cast<std::size_t>(raceLevel)].get())
            waypointsContainer = path;
}

float OpponentDriver::followPlayerLimit() {
    const VehicleController* p = player.get();
    if (!p) return speedLimit;
    const int pick = engine().random().range(0, static_cast<int>(s.size()));
    return p->maxspeed + static_cast<float>(s[static_cast<std::size_t>(pick)]);
}

void OpponentDriver::everyPhysicsStep() {
    speedLimit = followPlayerLimit();
    drive();
}

float OpponentDriver::targetSpeed(const std::vector<glm::vec3>& points, float speed) const {
    const int count = static_cast<int>(points.size());
    const float limit = speedLimit / 3.6f;
    // Far enough ahead to brake to a crawl from the limit or the present speed.
    const float fastest = std::max(limit, std::abs(speed));
    const SpeedPlanner plan = planner();
    const float horizon = plan.brakingDistance(fastest) + reachRadius;
    float best = limit, distance = 0.0f;
    glm::vec3 from = flat(transform().position());
    for (int k = 0; k < count && distance < horizon; ++k) {
        const int i = (currentWaypoint + k) % count;
        const glm::vec3& b = points[static_cast<std::size_t>(i)];
        distance += glm::length(b - from);
        from = b;
        float corner = kCrawl;  // the end of an open path
        if (loop || i + 1 < count) {
            if (!loop && i == 0) continue;
            // The turn starts where the driver heads for the next waypoint.
            corner =
                plan.cornerSpeed(points[static_cast<std::size_t>((i + count - 1) % count)], b,
                                 points[static_cast<std::size_t>((i + 1) % count)], reachRadius);
        }
        if (std::isinf(corner)) continue;
        best = std::min(best, plan.approachSpeed(corner, distance - reachRadius));
        if (!loop && i + 1 >= count) break;
    }
    return best;
}

bool OpponentDriver::passed(const std::vector<glm::vec3>& points, const glm::vec3& pos) const {
    const int count = static_cast<int>(points.size());
    const glm::vec3& wp = points[static_cast<std::size_t>(currentWaypoint)];
    if (glm::length(wp - pos) < reachRadius) return true;
    if (!loop && currentWaypoint == 0) return false;
    const glm::vec3& prev = points[static_cast<std::size_t>((currentWaypoint + count - 1) % count)];
    // Gone by it along the leg that leads to it: a missed waypoint is not circled for ever.
    return glm::dot(pos - wp, wp - prev) > 0.0f;
}

void OpponentDriver::advance(int count) {
    if (++currentWaypoint < count) return;
    if (loop) {
        currentWaypoint = 0;
        ++lapsCompleted;
    } else {
        finished = true;
        currentWaypoint = count - 1;
    }
}

void OpponentDriver::drive() {
    if (!vehicle_) vehicle_ = gameObject().getComponent<VehicleController>();
    VehicleController* v = vehicle_.get();
    GameObject* path = waypointsContainer.get();
    if (!v || !path) return;
    const auto points = activePoints(*path);
    const int count = static_cast<int>(points.size());
    if (count == 0 || finished) {
        v->setInputs(VehicleInputs{0.0f, 1.0f, 0.0f, 0.0f, 0.0f});
        return;
    }
    if (!v->engineRunning) v->startEngine();
    currentWaypoint = std::clamp(currentWaypoint, 0, count - 1);
    const glm::vec3 pos = flat(transform().position());
    if (passed(points, pos)) advance(count);
    const glm::vec3 local = transform().inverseTransformDirection(
        points[static_cast<std::size_t>(currentWaypoint)] - pos);
    const float angle = std::atan2(local.x, local.z);
    const float steer = std::clamp(angle / glm::radians(v->tuning.maxSteerAngle), -1.0f, 1.0f);
    const float wanted = std::min(targetSpeed(points, v->speed() / 3.6f),
                                  planner().arcSpeed(glm::length(local), angle));
    const float error = wanted * 3.6f - v->speed();
    VehicleInputs in;
    in.steer = steer;
    // The limit is a ceiling: brake as soon as the bus is over it, not a few km/h later, or a
    // falling limit is trailed by its lag and a coasting bus stays above it.
    in.throttle = std::clamp(error / 4.0f, 0.0f, 1.0f);
    in.brake = std::clamp(-error / 2.0f, 0.0f, 1.0f);
    v->setInputs(in);
}

}  // namespace bl
