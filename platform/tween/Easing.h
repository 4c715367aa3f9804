#pragma once

namespace bl {

// The shapes a tween's progress can follow. Each maps 0 to 0 and 1 to 1.
enum class EaseCurve { Linear, EaseIn, EaseOut, EaseInOut, BackOut };

class Easing {
  public:
    // The eased value of progress `t`, taken as 0 below 0 and as 1 above 1.
    static double apply(EaseCurve curve, double t);
};

}  // namespace bl
