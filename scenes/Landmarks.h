#pragma once

#include <string>

namespace bl {

class GameObject;

// The race's landmark scenery, four distinct models built from our own meshes, each standing on
// y = 0 at its object's origin: "eifkle" (an iron lattice tower), "pissa" (a leaning round bell
// tower with arcaded galleries), "masjis" (a domed hall with four small domes) and "minar" (a
// tall fluted minaret with balconies). Shared meshes, built once per run.
class Landmarks {
  public:
    // A new inactive child `name` of `parent`; an unknown name gets an empty object.
    static GameObject& build(GameObject& parent, const std::string& name);
};

}  // namespace bl
