#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Text;

// The heads-up speed (whole km/h, never negative) and gear of the current player vehicle; blank
// while there is none.
class Speedometer : public Behaviour {
  public:
    Ref<Text> speed;
    Ref<Text> gear;  // optional: the gearbox's readout

    void everyFrame() override;
};

}  // namespace bl
