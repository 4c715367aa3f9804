#pragma once

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// What the garage builder hands the menu scene builder to wire into the menu scripts. The view
// objects are plain objects whose transforms are the camera poses.
struct GarageViews {
    static constexpr int kBuses = 5;
    // Entry 0 is unused by the glide but present; 1 paint, 2 flag, 3 horn, 4 steering wheel,
    // 5 rims.
    static constexpr int kCustomizationViews = 6;

    Ref<GameObject> environment;  // "Enviroment"
    Ref<GameObject> buses;        // "buse"
    std::array<Ref<GameObject>, kBuses> bus;
    Ref<GameObject> camera;  // with the menu Camera
    Ref<GameObject> startcameraposition;
    std::array<Ref<GameObject>, kBuses> positioncamera;
    // customization[b] is positioncameracustomizationbus<b + 1>.
    std::array<std::array<Ref<GameObject>, kCustomizationViews>, kBuses> customization;
};

}  // namespace bl
