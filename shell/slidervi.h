#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Slider;

// A slow bar: one step up every 5 seconds while its object is active.
class slidervi : public Behaviour {
  public:
    Ref<Slider> slider;

    void onFirstFrame() override;

  private:
    Routine rise();
};

}  // namespace bl
