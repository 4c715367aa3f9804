#include "platform/vehicle/RoadAutopilot.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl {

namespace {

constexpr float kKmh = 3.6f;
constexpr float kBackSearch = 5.0f;      // m: the nearest place is looked for this far back
constexpr float kForwardSearch = 20.0f;  // m: ... and this far on, so a crossing is not taken
constexpr float kStep = 0.1f;            // m: how finely the box's reach along the path is found

constexpr float kRunOnStep = 1.0f;
constexpr float kSettled = 2.0f;  // degrees of wheel angle close enough to start rolling  // m
                                  // between the points added past a leg's end

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

float yawOf(const glm::vec3& d) {
    return std::atan2(d.x, d.z);
}

// The leg drawn on past its end, `metres` more of its last turn (or straight), so the point
// steered at stays on the curve up to the stop instead of pulling out straight early.
std::vector<PathPoint> runOn(const std::vector<PathPoint>& path, float metres) {
    std::vector<PathPoint> out = path;
    const DrivingPath drawn(path);
    const auto& pts = drawn.points();
    if (pts.size() < 2) return out;
    const glm::vec3 last = pts.back().position, before = pts[pts.size() - 2].position;
    const float leg = glm::distance(last, before);
    float turn = 0.0f;  // radians per metre
    if (pts.size() >= 3) {
        const glm::vec3 first = pts[pts.size() - 3].position;
        float d = yawOf(last - before) - yawOf(before - first);
        d = std::remainder(d, 2.0f * glm::pi<float>());
        turn = d / (0.5f * (leg + glm::distance(before, first)));
    }
    float heading = yawOf(last - before);
    glm::vec3 at = last;
    for (float done = 0.0f; done < metres; done += kRunOnStep) {
        heading += turn * kRunOnStep;
        at += glm::vec3(std::sin(heading), 0.0f, std::cos(heading)) * kRunOnStep;
        out.push_back({at, pts.back().width});
    }
    return out;
}

}  // namespace

void RoadAutopilot::start(const std::vector<PathPoint>& path, const TargetBox& target,
                          double seconds) {
    start(std::vector<Leg>{Leg{path, false}}, target, seconds);
}

void RoadAutopilot::start(const std::vector<Leg>& legs, const TargetBox& target, double seconds) {
    legs_ = legs.empty() ? std::vector<Leg>{Leg{}} : legs;
    finalTarget_ = target;
    limit_ = seconds;
    elapsed_ = 0.0;
    vehicle_ = gameObject().getComponent<VehicleController>();
    releaseButtons();
    status_ = Status::Driving;
    beginLeg(0);
}

void RoadAutopilot::beginLeg(std::size_t i) {
    leg_ = i;
    const Leg& leg = legs_[i];
    const bool last = i + 1 == legs_.size();
    const DrivingPath drawn(leg.path);
    path_ = last ? drawn : DrivingPath(runOn(leg.path, manoeuvreLookAhead + 2.0f));
    offRoadFor_ = standingFor_ = settleFor_ = 0.0;
    settling_ = manoeuvring();
    if (path_.empty() || !vehicle_) {
        progress_ = stopAt_ = 0.0f;
        end(Status::OffRoad);
        return;
    }
    target_ = last ? finalTarget_ : legEnd(leg.path);
    progress_ =
        path_.nearest(transform().position(), 0.0f, std::min(path_.length(), kForwardSearch));
    stopAt_ = last ? path_.nearest(target_.center, 0.0f, path_.length()) : drawn.length();
    // Brake once well over the box: a third of the way in, at most a metre before the point.
    stopWindow_ = std::min(1.0f, boxReach() / 3.0f);
    if (inReverse(*vehicle_) != leg.reverse && !(shift && shift(leg.reverse))) end(Status::NoGear);
}

bool RoadAutopilot::inReverse(const VehicleController& v) const {
    return v.currentGear < 0;
}

TargetBox RoadAutopilot::legEnd(const std::vector<PathPoint>& points) const {
    const DrivingPath path(points);
    const float width = points.empty() ? 0.0f : points.back().width;
    const glm::vec3 end = path.pointAt(path.length());
    const glm::vec3 dir = end - path.pointAt(path.length() - 1.0f);
    const float heading = std::atan2(dir.x, dir.z);
    return {end, glm::angleAxis(heading, glm::vec3(0.0f, 1.0f, 0.0f)),
            glm::vec3(width + 2.0f * offRoadMargin, 10.0f, legEndLength)};
}

void RoadAutopilot::cancel() {
    if (status_ == Status::Driving) releaseButtons();
    status_ = Status::Idle;
}

float RoadAutopilot::boxReach() const {
    float back = 0.0f;
    while (back < path_.length() && target_.covers(path_.pointAt(stopAt_ - back - kStep)))
        back += kStep;
    return back;
}

void RoadAutopilot::everyPhysicsStep() {
    if (status_ != Status::Driving) return;
    VehicleController* v = vehicle_.get();
    if (!v) {
        end(Status::Stuck);
        return;
    }
    elapsed_ += engine().time().fixedDeltaTime();
    const glm::vec3 pos = flat(transform().position());
    progress_ = path_.nearest(pos, progress_ - kBackSearch, progress_ + kForwardSearch);
    if (!buttonsReach(*v)) {
        end(Status::NoControls);
        return;
    }
    if (finished(*v, pos)) return;
    // Along the way the leg goes: backing up, rolling backwards is making progress.
    const float speed = (reversing() ? -v->speed() : v->speed()) / kKmh;
    if (settling(steer(*v, pos, speed))) {
        pedals(0.0f, speed, true);
        return;
    }
    const bool stopping = target_.covers(pos) && distanceToGo() <= stopWindow_;
    pedals(stopping ? 0.0f : wantedSpeed(*v, pos, speed), speed, stopping);
}

bool RoadAutopilot::finished(VehicleController& v, const glm::vec3& pos) {
    const double dt = engine().time().fixedDeltaTime();
    const bool standing = std::abs(v.speed()) < kStopped;
    if (standing && target_.covers(pos)) {
        if (leg_ + 1 == legs_.size()) {
            end(Status::Arrived);
        } else {
            releaseButtons();
            beginLeg(leg_ + 1);
        }
        return true;
    }
    const float lateral = glm::distance(pos, path_.pointAt(progress_));
    offRoadFor_ =
        lateral > path_.widthAt(progress_) * 0.5f + offRoadMargin ? offRoadFor_ + dt : 0.0;
    standingFor_ = standing ? standingFor_ + dt : 0.0;
    if (offRoadFor_ >= offRoadSeconds) {
        end(Status::OffRoad);
    } else if (standingFor_ >= stuckSeconds) {
        end(Status::Stuck);
    } else if (elapsed_ >= limit_) {
        end(Status::TimeUp);
    }
    return status_ != Status::Driving;
}

bool RoadAutopilot::buttonsReach(const VehicleController& v) {
    if (!v.canControl) return false;
    if (VehiclePackage::of(engine()).settings().inputSource != VehicleInputSource::Mobile)
        return true;
    // In mobile mode the buttons drive the vehicle only through active on-screen controls.
    if (!controls_ || !controls_->isActiveAndEnabled())
        controls_ = engine().findObjectOfType<MobileDrivingControls>();
    return controls_ && controls_->isActiveAndEnabled();
}

float RoadAutopilot::wheelbase(const VehicleController& v) const {
    float front = -1e9f, rear = 1e9f;
    for (const WheelSpec& w : v.tuning.wheels) {
        front = std::max(front, w.connection.z);
        rear = std::min(rear, w.connection.z);
    }
    return std::max(front - rear, 1.0f);
}

float RoadAutopilot::rearAxle(const VehicleController& v) const {
    float rear = 1e9f;
    for (const WheelSpec& w : v.tuning.wheels) rear = std::min(rear, w.connection.z);
    return rear;
}

glm::vec3 RoadAutopilot::pivot(const VehicleController& v, const glm::vec3& pos) const {
    if (!manoeuvring()) return pos;
    return flat(pos + transform().forward() * rearAxle(v));
}

bool RoadAutopilot::settling(float steerError) {
    if (!settling_) return false;
    settleFor_ += engine().time().fixedDeltaTime();
    settling_ = std::abs(steerError) > kSettled && settleFor_ < settleSeconds;
    return settling_;
}

float RoadAutopilot::steer(VehicleController& v, const glm::vec3& pos, float speed) {
    const glm::vec3 from = pivot(v, pos);
    float at = progress_ + lookAhead + lookAheadPerSpeed * std::abs(speed);
    if (manoeuvring())
        at = path_.nearest(from, progress_ - kForwardSearch, progress_ + kForwardSearch) +
             manoeuvreLookAhead;
    const glm::vec3 local = transform().inverseTransformDirection(path_.pointAt(at) - from);
    const float distance = std::max(glm::length(glm::vec2(local.x, local.z)), 0.1f);
    // Pure pursuit: the arc through the point ahead, and the wheel angle that drives it. Backing
    // up about the rear axle the two mirrorings cancel: the same angle takes the rear there.
    const float curvature = 2.0f * local.x / (distance * distance);
    const float wanted = glm::degrees(std::atan(curvature * wheelbase(v)));
    // The buttons move the wheels by one rate-limited step each physics step: turn toward the
    // wanted angle unless it is within half a step.
    const float step = v.tuning.steerRate * v.tuning.maxSteerAngle *
                       static_cast<float>(engine().time().fixedDeltaTime());
    const float error = wanted - v.steerAngle();
    press(DrivingButton::Right, error > step * 0.5f);
    press(DrivingButton::Left, error < -step * 0.5f);
    const float lock = v.tuning.maxSteerAngle;
    return std::clamp(wanted, -lock, lock) - v.steerAngle();
}

float RoadAutopilot::turnsAhead(float speed) const {
    const SpeedPlanner plan = planner();
    const auto& pts = path_.points();
    const float horizon = plan.brakingDistance(std::max(speed, cruiseSpeed / kKmh)) + lookAhead;
    float best = cruiseSpeed / kKmh;
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        const float ahead = path_.alongAt(i) - progress_;
        if (ahead < -lookAhead) continue;
        if (ahead > horizon) break;
        // The turn starts where the point steered at reaches the corner.
        const float corner =
            plan.cornerSpeed(pts[i - 1].position, pts[i].position, pts[i + 1].position, lookAhead);
        if (!std::isinf(corner))
            best = std::min(best, plan.approachSpeed(corner, ahead - lookAhead));
    }
    return best;
}

float RoadAutopilot::wantedSpeed(VehicleController& v, const glm::vec3& pos, float speed) const {
    const SpeedPlanner plan = planner();
    const float stop = plan.approachSpeed(0.0f, distanceToGo() - stopWindow_);
    if (reversing()) return std::min(reverseSpeed / kKmh, stop);
    const float reach = lookAhead + lookAheadPerSpeed * std::abs(speed);
    const glm::vec3 local =
        transform().inverseTransformDirection(path_.pointAt(progress_ + reach) - pos);
    const float arc = plan.arcSpeed(glm::length(local), std::atan2(local.x, local.z));
    const float cap =
        (manoeuvring() ? std::min(v.maxspeed, manoeuvreSpeed + 2.0f) : v.maxspeed) - 2.0f;
    return std::min({turnsAhead(speed), arc, stop, cap / kKmh});
}

void RoadAutopilot::pedals(float wanted, float speed, bool stopping) {
    const float error = (wanted - speed) * kKmh;
    // Gas below the wanted speed, brake once clearly over it: the speed is a ceiling, and
    // coasting in between saves the pedals from flickering.
    press(DrivingButton::Gas, !stopping && error > 0.5f);
    press(DrivingButton::Brake, stopping || error < -1.5f);
}

void RoadAutopilot::end(Status status) {
    releaseButtons();
    status_ = status;
}

void RoadAutopilot::press(DrivingButton button, bool on) {
    // Gone only while the engine shuts down, when no button matters any more.
    if (auto* package = engine().system<VehiclePackage>())
        package->scriptedInput().setHeld(button, on);
}

void RoadAutopilot::releaseButtons() {
    for (DrivingButton b : {DrivingButton::Gas, DrivingButton::Brake, DrivingButton::Left,
                            DrivingButton::Right, DrivingButton::Handbrake})
        press(b, false);
}

}  // namespace bl
