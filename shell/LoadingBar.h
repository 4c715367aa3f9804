#pragma once

#include <string>

namespace bl {

class Slider;
class Text;

// The loading bar procedure every loading screen follows: set the bar, show its value with a
// percent sign, and report the step that reaches 100 so the caller starts its scene load.
class LoadingBar {
  public:
    static constexpr float kStepWait = 0.001f;  // seconds of game time before each step

    // True exactly when `value` is 100.
    static bool step(Slider& bar, Text& label, float value);
    // 57 -> "57%", 57.5 -> "57.5%".
    static std::string percentText(float value);
};

}  // namespace bl
