#pragma once

#include <glm/glm.hpp>
#include <string>

namespace bl {

class Button;
class Engine;
class GameObject;
class MobileDrivingControls;
class PrefStore;
class UiKit;

// The on-screen driving controls a level and the race share: a "controlbutton" group with the
// package's mobile controls, laid out by the saved "control" (touch buttons, tilt, steering
// wheel) and "control2" (the alternative layout swaps the steering and pedal clusters), clear of
// the bottom-left rectangle banner.
class DrivingControlsHud {
  public:
    static constexpr float kRectangleRight = 790.0f;  // left of this the rectangle banner shows

    // The controller type the menu applies from "control"; a scene started straight from the
    // command line applies it too, so it steers the same way.
    static void applySavedControllerType(Engine& engine);
    static MobileDrivingControls& build(UiKit& kit, GameObject& controlsCanvas,
                                        const PrefStore& prefs);
    // A round button whose label fits its width.
    static Button& roundButton(UiKit& kit, GameObject& parent, const std::string& name,
                               const std::string& label, glm::vec2 anchor, glm::vec2 pos,
                               glm::vec2 size);
    // Shrinks a small button's label so its longest word fits.
    static void fitLabel(Button& b, glm::vec2 size);
};

}  // namespace bl
