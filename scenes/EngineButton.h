#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

namespace bl {

class UiKit;
class VehicleController;

// The round ENGINE button of a driving display. It shows the engine-off sprite and pulses (its
// animator) while the engine is off; a press, E or the pad's Back toggle the engine of the
// package's current player vehicle ("toggleEngine"). Once started, the button goes away.
class EngineButton {
  public:
    static constexpr float kSize = 160.0f;

    struct Made {
        Ref<GameObject> engine;
        std::shared_ptr<Texture> engineon, engineoff;
    };

    static Made build(UiKit& kit, GameObject& parent, glm::vec2 anchor, glm::vec2 position);
    // After a toggle: a stopped engine shows `engineoff` and pulses again; a started one shows
    // `engineon`, stops pulsing, hides the button and plays the engine click.
    static void showToggled(const Made& button, bool running);
    // `vehicle`'s engine toggle updates the in-level manager's button, whichever manager is
    // live at that moment (none: nothing to show).
    static void followManager(VehicleController& vehicle);
    // The button faces: a green or red disc with the power sign.
    static std::shared_ptr<Texture> sprite(bool on);
};

}  // namespace bl
