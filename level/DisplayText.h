#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Text;

// Types the level objective of the saved mode and level whenever its object is activated.
class DisplayText : public Behaviour {
  public:
    static constexpr const char* kFallback = "Hi Tavin, Ithink some issue occur restart game ";

    Ref<Text> textObject;
    std::string displayString;
    float letterDelay = 0.05f;
    static inline Ref<DisplayText> dt;
    // Objectives of modes 0, 1, 2 and 3, index = level number.
    std::vector<std::string> TEXTTOSHOWMODE1, TEXTTOSHOWMODE2, TEXTTOSHOWMODE3, TEXTTOSHOWMODE4;

    void onActivate() override;
    void onFirstFrame() override;

  private:
    void chooseText();
};

}  // namespace bl
