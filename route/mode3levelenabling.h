#pragma once

#include "platform/core/Behaviour.h"

namespace bl {

// In the gameplay scene: in the school driving mode, shows the course through the bus's wash
// camera for the start-up with the driving controls hidden.
class mode3levelenabling : public Behaviour {
  public:
    static constexpr int kSchoolMode = 2;
    static constexpr double kStartupSeconds = 13.0;

    void onFirstFrame() override;
    Routine startup();
};

}  // namespace bl
