#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Button;
class DrivingPedal;

// Holds a driving button for as long as the pointer holds its on-screen button down.
class TouchPedal : public Behaviour {
  public:
    Ref<Button> touch;
    Ref<DrivingPedal> pedal;

    void everyFrame() override;
};

}  // namespace bl
