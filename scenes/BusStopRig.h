#pragma once

#include <glm/glm.hpp>

namespace bl {

struct BusDesign;
class GameObject;

// The children of a player bus that the route stops show and hide, all inactive until a stop
// shows them: "pickdropCamera", "Camerahawa", "Camerapetrol" (views of the door, the front
// wheel and the filler, above the vehicle camera), "Pick", "Pick1", "Pick2" (people walking
// from the kerb to the door), "Drop" (walking away from it), "dooranim" (people waiting by
// the door), the greeters "cometoshake", "gobackaftershake",
// "cometoshake1", "gobackaftershake1", the fuel attendant "petrolboy" and the "mechanic".
// `origin` is where the bus body's ground centre sits in the vehicle's space.
class BusStopRig {
  public:
    static void build(GameObject& bus, const BusDesign& d, const glm::vec3& origin);
};

}  // namespace bl
