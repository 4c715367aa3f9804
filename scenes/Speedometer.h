#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Text;

// The heads-up speed (whole km/h, never negative) and gear of the current player vehicle; blank
// while there is none. Backing up reads as a speed too, with an "R" beside it: a signed
// speed is not what a dashboard shows.
class Speedometer : public Behaviour {
  public:
    Ref<Text> speed;
    Ref<Text> gear;       // optional: the gearbox's readout
    Ref<Text> direction;  // optional: "R" in reverse gear, blank otherwise

    void everyFrame() override;
};

}  // namespace bl
