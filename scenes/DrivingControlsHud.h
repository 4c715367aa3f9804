#pragma once

namespace bl {

class Engine;
class GameObject;
class MobileDrivingControls;
class PrefStore;
class UiKit;

// The on-screen driving controls of a driving scene, as the group "controlbutton" stretched over
// `canvas`: steering buttons just right of the bottom-left rectangle banner, gas ("Gas", the
// race's held throttle), brake and handbrake at the right edge, the draggable wheel, and the five
// markers of the alternative layout (pedals left, steering right). The saved "control2" picks the
// layout; in "mode" 4 the high beams follow the (hidden) headlights button. Which of them show
// is the controls' own every-frame arrangement by the package's controller type.
class DrivingControlsHud {
  public:
    // Left of this the bottom-left rectangle banner may show (canvas units).
    static constexpr float kRectangleRight = 790.0f;
    static constexpr int kHighBeamMode = 4;

    // The controller type the menu applies from "control"; a scene started straight from the
    // command line applies it too, so it steers the same way.
    static void applySavedControllerType(Engine& engine);
    static MobileDrivingControls& build(UiKit& kit, GameObject& canvas, const PrefStore& prefs);
};

}  // namespace bl
