#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Text;

// Types the passenger-route level's instruction afresh each time the panel is shown.
class instruction : public Behaviour {
  public:
    std::string displayString;
    float letterDelay = 0.05f;
    Ref<Text> instructiontext;
    std::vector<std::string> text;  // index = "selectlevelmode"

    void onActivate() override;
};

}  // namespace bl
