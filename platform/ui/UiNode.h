#pragma once

#include <vector>

#include "platform/ui/UiRect.h"

namespace bl {

class Button;
class GameObject;
class Graphic;
class Slider;

// One laid-out UI object: where it is on screen and what it holds. Valid for the frame it was
// laid out in.
struct UiNode {
    GameObject* object = nullptr;
    UiRect rect;         // window pixels
    float scale = 1.0f;  // pixels per canvas unit
    std::vector<Graphic*> graphics;
    Button* button = nullptr;
    Slider* slider = nullptr;
    bool hittable = false;  // has an active raycast target
};

}  // namespace bl
