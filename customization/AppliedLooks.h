#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class customization;

// Puts the shop's remembered looks back on the shared bus materials when the menu starts,
// while the shop itself waits, hidden, for its first opening.
class AppliedLooks : public Behaviour {
  public:
    Ref<customization> shop;

    void onFirstFrame() override;
};

}  // namespace bl
