#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// Shows `target` again `delay` seconds after something hid it, for as long as this object is
// shown: the race introduction's cut-scene button comes back after each time the race manager
// hides it, like a step of the introduction's timeline.
class RevealAfter : public Behaviour {
  public:
    Ref<GameObject> target;
    double delay = 0.5;

    void everyFrame() override;

  private:
    double hiddenFor_ = 0.0;
};

}  // namespace bl
