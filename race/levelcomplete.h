#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Collider;
class ParticleSystem;
class Rigidbody;
class VehicleController;

// On each race bus, the player's ("Player") and the opponent's ("Finish"): decides the race at
// the finish zone, takes checkpoints and boost pickups, handles traffic-car contacts and keeps
// the speed effect in step with the bus's speed. Reaches the race manager through `gsgp`.
class levelcomplete : public Behaviour {
  public:
    static constexpr double kPanelSeconds = 3.0;
    static constexpr double kBoostSeconds = 2.0;
    static constexpr double kCarSeconds = 1.0;
    static constexpr float kEffectAbove = 150.0f;  // km/h

    std::vector<int> speed = {60, 20, 30, 70, 80, 30, 40, 50};  // boost table, km/h

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void afterEveryFrame() override;
    void everyPhysicsStep() override;

    // Solid traffic cars the player bus is touching right now.
    int solidContacts() const { return solidContacts_; }

  private:
    Routine entered(Ref<Collider> other);
    Routine left(Ref<Collider> other);
    Routine playerFinished(Ref<Collider> zone);
    void opponentFinished(Collider& zone);
    Routine boost(Ref<Collider> pickup);
    Routine opponentMeetsCar(Ref<Collider> car);
    void playerMeetsCar(Collider& car);
    bool is(const Ref<Collider>& other, const char* otherTag, const char* thisTag) const;
    void stopBoth();
    void cushion();
    VehicleController& controller() const;
    ParticleSystem& speedEffect() const;
    static GameObject* firstChild(Collider& c);

    int solidContacts_ = 0;
    float contactSpeed_ = 0.0f;  // m/s the bus had when a traffic car turned solid against it
    float contactRise_ = 0.0f;   // m/s upwards it had then
};

}  // namespace bl
