#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Text;

// Types the race objective into its label each time it is enabled. In the race mode the text is
// the current race level's objective; elsewhere it is the one the scene set.
class textwrite : public Behaviour {
  public:
    Ref<Text> textObject;
    std::string displayString;
    float letterDelay = 0.05f;
    static inline Ref<textwrite> tw;

    void onActivate() override;
    void onFirstFrame() override;
};

}  // namespace bl
