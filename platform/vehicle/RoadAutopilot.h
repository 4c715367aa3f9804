#pragma once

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
// Runs in the physics step before the vehicle reads its buttons; see docs/vehicle.md.
class RoadAutopilot : public Behaviour {
  public:
    // NoControls: the driving buttons stopped reaching the vehicle (the mobile controls were
    // hidden or the vehicle's control was taken), so nothing it presses can drive it any more.
    enum class Status { Idle, Driving, Arrived, OffRoad, Stuck, TimeUp, NoControls };

    float cruiseSpeed = 40.0f;               // km/h, and never past the vehicle's own cap
    float lateralGrip = 2.5f;                // m/s² of sideways acceleration planned in turns
    float brakingDecel = 2.0f;               // m/s² planned for slowing down and for the stop
    float lookAhead = 12.0f;                 // m ahead on the path to steer at, at a standstill,
    float lookAheadPerSpeed = 0.5f;          // ... plus this many metres per m/s
    float offRoadMargin = 1.5f;              // m past the road's edge the vehicle's centre may go,
    float offRoadSeconds = 3.0f;             // ... for this long
    float stuckSeconds = 6.0f;               // standing still this long short of the box fails
    static constexpr float kStopped = 1.0f;  // km/h: slower than this is standing

    // Starts a drive along `path` to a stop in `target`, allowed `seconds` of game time.
    // An empty path (fewer than two points) ends at once as off the road.
    void start(const std::vector<PathPoint>& path, const TargetBox& target, double seconds);
    // Stops driving and lets go of the buttons; the status goes back to idle.
    void cancel();

    Status status() const { return status_; }
    bool driving() const { return status_ == Status::Driving; }
    // Metres along the path still to the stop point (negative once past it).
    float distanceToGo() const { return stopAt_ - progress_; }
    double elapsed() const { return elapsed_; }
    const DrivingPath& path() const { return path_; }

    int executionOrder() const override { return -10; }
    void everyPhysicsStep() override;
    void onDeactivate() override { cancel(); }
    void onDestroy() override { cancel(); }

  private:
    SpeedPlanner planner() const { return {lateralGrip, brakingDecel}; }
    // Whether this step ends the drive (arrived or failed); sets the status.
    bool finished(VehicleController& v, const glm::vec3& pos);
    // Whether a button pressed now still reaches the vehicle.
    bool buttonsReach(const VehicleController& v);
    void steer(VehicleController& v, const glm::vec3& pos, float speed);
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

    DrivingPath path_;
    TargetBox target_;
    double limit_ = 0.0;
    double elapsed_ = 0.0;
    float progress_ = 0.0f;  // along the path, of the vehicle's nearest place on it
    float stopAt_ = 0.0f;
    float stopWindow_ = 0.0f;
    double offRoadFor_ = 0.0;
    double standingFor_ = 0.0;
    Status status_ = Status::Idle;
    Ref<VehicleController> vehicle_;
    Ref<MobileDrivingControls> controls_;
};

}  // namespace bl
