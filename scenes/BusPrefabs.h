#pragma once

#include <glm/glm.hpp>
#include <string>

namespace bl {

class Engine;
class GameObject;

// The five buses, index 0..4: city bus (the starting bus), coach, school bus, double-decker,
// minibus. Each stands on y = 0 facing +Z. Children of a bus, in this order:
//   "body"      paint renderer (first material = the bus's paint asset); child "Door", the door
//               panel hinged at its front edge on the right side
//   "windows"   glass
//   "wheels"    "wheel0".."wheelN", left then right per axle, front axle first; each spins
//               about its local X
//   "lights"    head, tail and amber lights, emissive
//   "interior"  floor, dashboard and seats
//   "steering"  the steering wheel (its material is the bus's steering asset)
//   "flag"      a small flag on the roof (its material is the bus's flag asset)
class BusPrefabs {
  public:
    static constexpr int kCount = 5;

    // A new child "bus<index>" of `parent`. Checked index.
    static GameObject& build(GameObject& parent, int index);
    // Templates "bus0".."bus4" for Engine::instantiate; also installs the shared bus materials.
    // Call at start-up.
    static void registerTemplates(Engine& engine);
    static const char* displayName(int index);
    // Body box (width, height to the roof, length), for colliders and camera framing.
    static glm::vec3 bodySize(int index);
    // The child `name` of `bus`, created empty and inactive when missing: the place for the
    // level content later added under a bus ("Camerawash", "bubble", "mudd", "PASSENGER",
    // "PASSENGER1", "Confetti", ...).
    static GameObject& addHook(GameObject& bus, const std::string& name);
    // Bus `index` as the look of a vehicle (an object carrying the vehicle package's controller):
    // placed so its wheels rest on the ground under the vehicle's wheel mounts.
    static GameObject& mountOnVehicle(GameObject& vehicle, int index);
    // How high the vehicle's origin stands above the ground at rest.
    static constexpr float kVehicleRestHeight = 1.03f;

  private:
    static void fill(GameObject& bus, int index);
};

}  // namespace bl
