#pragma once

#include <glm/glm.hpp>

#include "scenes/GarageViews.h"

namespace bl {

class GameObject;
class Scene;

// The main menu's 3D garage: a hall with five parking spots in a row along X, the five buses on
// them (facing +Z, towards the camera side), the menu camera and the camera views.
// Roots: "Enviroment", "buse", "camera", "views".
class GarageShowroom {
  public:
    static constexpr float kSpotSpacing = 14.0f;
    static constexpr float kCameraFieldOfView = 50.0f;

    static GarageViews build(Scene& scene);
    // Ground point under the middle of spot `index` (0..4).
    static glm::vec3 spotPosition(int index);
    // A child "emblem" of the hall: a gold medallion facing the hall high on the back wall over
    // the middle spot, clear of the ceiling lamps and of the titles over the start view. It is
    // not lit from inside, so a title in front of it keeps its contrast.
    static GameObject& emblem(GameObject& environment);
};

}  // namespace bl
