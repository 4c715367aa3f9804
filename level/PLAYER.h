#pragma once

#include "platform/core/Behaviour.h"

namespace bl {

// On the player bus: hides the coins it drives through. They add nothing to the balance.
class PLAYER : public Behaviour {
  public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace bl
