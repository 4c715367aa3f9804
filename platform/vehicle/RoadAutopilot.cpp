#include "platform/vehicle/RoadAutopilot.h"

#include <algorithm>
#include <cmath>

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

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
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
    path_ = DrivingPath(leg.path);
    offRoadFor_ = standingFor_ = 0.0;
    if (path_.empty() || !vehicle_) {
        progress_ = stopAt_ = 0.0f;
        end(Status::OffRoad);
        return;
    }
    const bool last = i + 1 == legs_.size();
    target_ = last ? finalTarget_ : legEnd(path_, leg.path.back().width);
    progress_ =
        path_.nearest(transform().position(), 0.0f, std::min(path_.length(), kForwardSearch));
    stopAt_ = last ? path_.nearest(target_.center, 0.0f, path_.length()) : path_.length();
    // Brake once well over the box: a third of the way in, at most a metre before the point.
    stopWindow_ = std::min(1.0f, boxReach() / 3.0f);
    if (inReverse(*vehicle_) != leg.reverse && !(shift && shift(leg.reverse))) end(Status::NoGear);
}

bool RoadAutopilot::inReverse(const VehicleController& v) const {
    return v.currentGear < 0;
}

TargetBox RoadAutopilot::legEnd(const DrivingPath& path, float width) const {
    const glm::vec3 end = path.pointAt(path.length());
    const glm::vec3 dir = end - path.pointAt(path.length() - 1.0f);
    const float heading = std::atan2(dir.x, dir.z);
    return {end, glm::angleAxis(heading, glm::vec3(0.0f, 1.0f, 0.0f)),
            glm::vec3(width, 10.0f, legEndLength)};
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
    steer(*v, pos, speed);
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
    if (!reversing()) return pos;
    return flat(pos + transform().forward() * rearAxle(v));
}

void RoadAutopilot::steer(VehicleController& v, const glm::vec3& pos, float speed) {
    const float reach =
        reversing() ? reverseLookAhead : lookAhead + lookAheadPerSpeed * std::abs(speed);
    const glm::vec3 local =
        transform().inverseTransformDirection(path_.pointAt(progress_ + reach) - pivot(v, pos));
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
    const float cap = (leg_ > 0 ? std::min(v.maxspeed, manoeuvreSpeed + 2.0f) : v.maxspeed) - 2.0f;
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
