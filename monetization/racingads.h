#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// A panel's banner pair: the top-left banner and the bottom-left rectangle while the panel is
// up, with its countdown object (`interstial`) shown on the way in.
class racingads : public Behaviour {
  public:
    Ref<GameObject> interstial;

    void onActivate() override;
    void onDeactivate() override;
};

}  // namespace bl
