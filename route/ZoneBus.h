#pragma once

namespace bl {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
class VehicleController;

// The player bus as the route zones take it over: the bus at "currentbus" in the in-level
// manager, its body, its vehicle controller and its named children.
class ZoneBus {
  public:
    static GameObject& object();
    static Rigidbody& body();
    static VehicleController& controller();
    static GameObject& child(const char* name);
    // Switches a child such as "Confetti" or "Camerawash"; a bus without it is an error line
    // for `owner` and the sequence goes on, so the level still ends.
    static void show(Behaviour& owner, const char* name, bool on);
    static void setControl(bool on);
    static void setFrozen(bool frozen);
    // Puts the bus on the zone's place and heading.
    static void placeOn(const Transform& zone);
    // The entering collider belongs to the player bus (it may be gone by the time this is asked).
    static bool isPlayer(const Collider* other);
};

}  // namespace bl
