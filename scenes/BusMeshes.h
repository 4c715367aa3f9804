#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace bl {

// The meshes of one bus model, in the frame of the object that carries each (see BusPrefabs).
// Sub-mesh order is the material order the prefab gives each renderer.
struct BusMeshes {
    std::shared_ptr<Mesh> body;      // paint, accent, chrome, trim
    std::shared_ptr<Mesh> door;      // paint, glass; hinge at the origin, panel towards -Z
    std::shared_ptr<Mesh> windows;   // glass
    std::shared_ptr<Mesh> wheel;     // tyre, rim, hub; axle along X through the origin
    std::shared_ptr<Mesh> lights;    // head, tail, amber
    std::shared_ptr<Mesh> interior;  // cabin, seats
    std::shared_ptr<Mesh> steering;  // rim face, column; facing +Y
    std::shared_ptr<Mesh> flag;      // cloth, pole; pole foot at the origin

    // The meshes of bus `index` (checked), made once per process and shared by every copy.
    static BusMeshes of(int index);
};

}  // namespace bl
