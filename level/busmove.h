#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace bl {

// A vehicle that drives a looped path by physics: each step it turns its velocity towards the
// next waypoint, by at most `maxSteerAngle` a second, at `constantSpeed` (half of it while the
// waypoint lies behind it), and stops when the player bus is ahead. It never drives into what
// it stops for: within `kHoldGap` of the player bus it holds still, and it slows down behind
// another such vehicle, so a queue forms instead of a pile.
class busmove : public Behaviour {
  public:
    static constexpr float kHoldGap = 4.0f;    // metres from its front to the player bus
    static constexpr float kQueueGap = 12.0f;  // behind another vehicle it slows from here
    static constexpr float kStopGap = 3.0f;    // ... and stands at this gap

    Ref<GameObject> path;  // its children are the waypoints, in order
    float maxSteerAngle = 45.0f;
    float constantSpeed = 10.0f;
    std::vector<Ref<GameObject>> tires;
    std::vector<Ref<GameObject>> waypoints;
    int currentWaypointIndex = 0;
    Ref<Rigidbody> rb;
    bool obstacleDetected = false;
    float originalSpeed = 0.0f;

    void onFirstFrame() override;
    void everyPhysicsStep() override;

    // The change of velocity one step applies: towards `dir` at `speed`, at most `maxChange`.
    static glm::vec3 steering(const glm::vec3& dir, float speed, const glm::vec3& velocity,
                              float maxChange);

  private:
    void drive();
    void look(const glm::vec3& from);
    void faceVelocity();
    void turnTires();
    float queueFactor() const;

    float frontOffset_ = 0.0f;  // from its origin to its front
    float playerGap_ = -1.0f;   // the player bus ahead, metres from the front; -1 none
    float queueGap_ = -1.0f;    // another vehicle ahead, the same
};

}  // namespace bl
