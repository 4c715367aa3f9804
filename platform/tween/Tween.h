#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/tween/Easing.h"

namespace bl {

// Animates one property of its own object between `from` and `to` over `duration` seconds of
// game time, so a changed time scale speeds it up or slows it down. Playing backwards runs from
// the current progress towards `from`. It stops when its object is deactivated or destroyed and
// does not resume on its own.
class Tween : public Behaviour {
  public:
    // Move: local position (xyz). Scale: local scale (xyz). Fade: the alpha of the object's UI
    // graphic (w). Colour: the whole colour of that graphic.
    enum class Property { Move, Scale, Fade, Colour };

    Property property = Property::Move;
    EaseCurve curve = EaseCurve::Linear;
    glm::vec4 from{0.0f};
    glm::vec4 to{1.0f};
    double duration = 1.0;

    void playForward();
    void playBackwards();
    // Jumps to `from` and plays forward.
    void playFromStart();
    void stop() { playing_ = false; }

    bool playing() const { return playing_; }
    bool forward() const { return forward_; }
    // Progress in time, 0 at `from` and 1 at `to`, before easing.
    double progress() const { return progress_; }
    // The value the property shows now.
    glm::vec4 value() const;

    void everyFrame() override;
    void onDeactivate() override { playing_ = false; }

  private:
    void play(bool forward);
    void apply();

    double progress_ = 0.0;
    bool forward_ = true;
    bool playing_ = false;
};

}  // namespace bl
