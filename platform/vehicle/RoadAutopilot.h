#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/DrivingButton.h"
#include "platform/vehicle/DrivingPath.h"
#include "platform/vehicle/SpeedPlanner.h"
#include "platform/vehicle/TargetBox.h"

namespace bl {

class MobileDrivingControls;
class VehicleController;

// Drives the player vehicle on its object along a path to a stop inside a box, through the
// driving buttons a player holds (the package's scripted input: gas, brake, left, right) and
// the vehicle's own physics. Steers at a point ahead on the path, holds a cruise speed that
// drops for the turns ahead and for the stop, and brakes to a standstill over the box.
// A drive can be several legs, each forwards or in reverse (backing into a bay, a three-point
// turn): it stops at the end of each leg and moves the gear selector through `shift`, as a
// player would, before the next. Runs in the physics step before the vehicle reads its buttons;
// see docs/vehicle.md.
class RoadAutopilot : public Behaviour {
  public:
    // NoControls: the driving buttons stopped reaching the vehicle (the mobile controls were
    // hidden or the vehicle's control was taken), so nothing it presses can drive it any more.
    // NoGear: a leg needed the other gear and `shift` could not select it.
    enum class Status { Idle, Driving, Arrived, OffRoad, Stuck, TimeUp, NoControls, NoGear };

    // One stretch driven in one direction; in reverse the points are where the bus backs to.
    struct Leg {
        std::vector<PathPoint> path;
        bool reverse = false;
    };
    // Puts the vehicle in reverse (true) or drive (false) the way a player does; false when
    // that could not be done.
    using Shift = std::function<bool(bool reverse)>;

    float cruiseSpeed = 40.0f;       // km/h, and never past the vehicle's own cap
    float lateralGrip = 2.5f;        // m/s² of sideways acceleration planned in turns
    float brakingDecel = 2.0f;       // m/s² planned for slowing down and for the stop
    float lookAhead = 12.0f;         // m ahead on the path to steer at, at a standstill,
    float lookAheadPerSpeed = 0.5f;  // ... plus this many metres per m/s
    float offRoadMargin = 1.5f;      // m past the road's edge the vehicle's centre may go,
    float offRoadSeconds = 3.0f;     // ... for this long
    float stuckSeconds = 6.0f;       // standing still this long short of the box fails
    // The legs after the first are manoeuvres: slow, and steered about the rear axle at a
    // point close ahead of it (behind the bus in reverse), so short arcs are driven as drawn.
    float reverseSpeed = 6.0f;               // km/h backing up
    float manoeuvreSpeed = 6.0f;             // km/h on the forward legs after the first
    float manoeuvreLookAhead = 7.0f;         // m on from the rear axle's place on the path
    float legEndLength = 3.0f;               // m along the path the bus may stop in at a leg's end
    float settleSeconds = 1.5f;              // the longest the wheel is turned standing
    static constexpr float kStopped = 1.0f;  // km/h: slower than this is standing

    // Starts a drive along `path` to a stop in `target`, allowed `seconds` of game time.
    // An empty path (fewer than two points) ends at once as off the road.
    void start(const std::vector<PathPoint>& path, const TargetBox& target, double seconds);
    // Drives `legs` in turn, each to a stop at its end, the last to a stop in `target`.
    void start(const std::vector<Leg>& legs, const TargetBox& target, double seconds);
    // The box a leg other than the last stops in, around its end point.
    TargetBox legEnd(const std::vector<PathPoint>& path) const;
    Shift shift;
    // Stops driving and lets go of the buttons; the status goes back to idle.
    void cancel();

    Status status() const { return status_; }
    bool driving() const { return status_ == Status::Driving; }
    // Metres along the path still to the stop point (negative once past it).
    float distanceToGo() const { return stopAt_ - progress_; }
    double elapsed() const { return elapsed_; }
    // The leg being driven, from 0.
    std::size_t leg() const { return leg_; }
    std::size_t legCount() const { return legs_.size(); }
    bool reversing() const { return legs_.empty() ? false : legs_[leg_].reverse; }
    const DrivingPath& path() const { return path_; }

    int executionOrder() const override { return -10; }
    void everyPhysicsStep() override;
    void onDeactivate() override { cancel(); }
    void onDestroy() override { cancel(); }

  private:
    SpeedPlanner planner() const { return {lateralGrip, brakingDecel}; }
    // Sets up leg `i`: its path, where it stops, and the gear it needs.
    void beginLeg(std::size_t i);
    bool inReverse(const VehicleController& v) const;
    bool manoeuvring() const { return leg_ > 0 || reversing(); }
    // The point the wheels are steered about: the centre on the road, the rear axle manoeuvring.
    glm::vec3 pivot(const VehicleController& v, const glm::vec3& pos) const;
    float rearAxle(const VehicleController& v) const;
    // Whether this step ends the drive (arrived or failed); sets the status.
    bool finished(VehicleController& v, const glm::vec3& pos);
    // Whether a button pressed now still reaches the vehicle.
    bool buttonsReach(const VehicleController& v);
    // Turns the wheel toward the angle that drives the path; returns how far off it still is
    // (degrees, as far as the lock allows).
    float steer(VehicleController& v, const glm::vec3& pos, float speed);
    // At a manoeuvre's start the wheel is turned first, standing on the brake, as a careful
    // driver does, so the first metres already curve. Whether that is still going on.
    bool settling(float steerError);
    // m/s to drive now: the cruise speed, or less for the turns ahead and the stop.
    float wantedSpeed(VehicleController& v, const glm::vec3& pos, float speed) const;
    float turnsAhead(float speed) const;
    void pedals(float wanted, float speed, bool stopping);
    float wheelbase(const VehicleController& v) const;
    // How far back from the stop point the path stays over the box.
    float boxReach() const;
    void end(Status status);
    void press(DrivingButton button, bool on);
    void releaseButtons();

    std::vector<Leg> legs_;
    std::size_t leg_ = 0;
    TargetBox finalTarget_;
    DrivingPath path_;
    TargetBox target_;
    double limit_ = 0.0;
    double elapsed_ = 0.0;
    float progress_ = 0.0f;  // along the path, of the vehicle's nearest place on it
    float stopAt_ = 0.0f;
    float stopWindow_ = 0.0f;
    double offRoadFor_ = 0.0;
    double standingFor_ = 0.0;
    double settleFor_ = 0.0;
    bool settling_ = false;
    Status status_ = Status::Idle;
    Ref<VehicleController> vehicle_;
    Ref<MobileDrivingControls> controls_;
};

}  // namespace bl
