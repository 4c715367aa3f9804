#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class Animator;
class Collider;
class Material;
class Rigidbody;
class VehicleController;
class destroyme;

// On a stop zone of the route levels (and of the first race levels). A body entering the zone
// starts the zone's stop when the current mode and level expect this zone's tag: the bus is
// taken over, placed on the stop, the stop plays with fixed waits and the level completes.
// The dispatch runs inside the entry and changes the tag before it returns, so of several
// entries (one per body, even in the same frame) only the first starts the stop.
class level1trigger : public Behaviour {
  public:
    // A stop's steps: one timed routine of the zone, for the body that entered.
    using Steps = Routine (level1trigger::*)(Ref<Collider> other);

    static constexpr int kRouteMode = 0, kRaceMode = 3;
    static constexpr int kGreetingLevel = 2;  // of the route mode
    static constexpr const char* kUntagged = "Untagged";

    Ref<GameObject> door;  // greeting zones: the house door that opens when the greeting ends

    void onTriggerEnter(Collider& other) override;
    // The stop this zone starts for that body in the saved mode and level; nullptr for none.
    Steps dispatch(const Collider& other) const;
    // `other`'s object, or the object of the body it moves with, when tagged `tag`.
    static GameObject* taggedBody(const Collider& other, const char* tag);

  private:
    struct Stop {
        const char* tag;   // the zone's tag
        const char* body;  // the tag the entering body must carry; nullptr: any body
        Steps steps;
    };
    using Row = std::vector<Stop>;  // tested in order
    // Every stop that takes the bus over waits this long after arriving and after the snap.
    static constexpr double kArrivalWait = 0.5, kSnapWait = 0.1;

    enum class Seated { Show, Keep, Hide };
    // A pick-up or drop-off: who boards or alights, and how the stop differs.
    struct Boarding {
        double releaseWait;
        bool cameraWithRelease;  // the camera comes up with the instruction panel
        const char* passengers;
        Seated seated;
        bool controlsBack;
        const char* finish;
    };

    static const std::vector<Row>& routeStops();
    static const std::vector<Row>& raceStops();

    // Passenger stops.
    Routine pickUp(Ref<Collider> other);
    Routine firstPickUp(Ref<Collider> other);
    Routine secondPickUp(Ref<Collider> other);
    Routine thirdPickUp(Ref<Collider> other);
    Routine dropOff(Ref<Collider> other);
    Routine boarding(Boarding b);
    Routine greetingDoor(Ref<Collider> other);
    Routine greetingDoor1(Ref<Collider> other);
    Routine greeting(std::string comes, std::string goesBack);
    Routine dropPoint(Ref<Collider> other);
    // Service stops.
    Routine carWash(Ref<Collider> other);
    Routine carWashEnd(Ref<Collider> other);
    Routine washMud(Ref<Collider> other);
    Routine foamOn(Ref<Collider> other);
    Routine foamOff(Ref<Collider> other);
    Routine fuelRefill(Ref<Collider> other);
    Routine airFill(Ref<Collider> other);
    Routine backToSpot(Ref<Collider> other);

    // Shared steps; the waits that follow them are the stops' own.
    void markStopped();
    void stopArrival();
    void busSnap();
    void busRelease();
    void doorOpen();
    void doorClose();
    void doorRest();
    void levelFinish(const char* object);

    destroyme& manager() const;
    GameObject& playerBus() const;
    GameObject& busChild(const std::string& name) const;
    Rigidbody& busBody() const;
    VehicleController& busController() const;
    Animator& animatorOf(GameObject& object) const;
    Animator& doorAnimator() const;
    // The paint the player bus's body is drawn with this frame.
    Material& bodyMaterial() const;
    // Content steps: a missing object is an error line and the stop goes on.
    void step(const std::function<void()>& fn);
    void show(const std::string& child);
    void hide(const std::string& child);
    void setInstruction(bool on);
    void setControls(bool on);
};

}  // namespace bl
