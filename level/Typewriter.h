#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bl {

class Text;

// Types a text into a label one character per delay, appending to what the label holds. The
// wait follows every character, the last one too, so typing n characters takes n delays.
// Characters are whole UTF-8 sequences, never half of one.
class Typewriter {
  public:
    static Routine type(Ref<Text> label, std::string text, float letterDelay);
    static std::vector<std::string> characters(std::string_view text);
};

}  // namespace bl
