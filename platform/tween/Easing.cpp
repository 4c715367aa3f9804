#include "platform/tween/Easing.h"

namespace bl {

double Easing::apply(EaseCurve curve, double t) {
    // The ends are exact whatever rounding the formulas below would add.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (curve) {
        case EaseCurve::Linear:
            return t;
        case EaseCurve::EaseIn:
            return t * t;
        case EaseCurve::EaseOut:
            return t * (2.0 - t);
        case EaseCurve::EaseInOut:
            return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
        case EaseCurve::BackOut: {
            // Overshoots the end a little before settling, like a panel sliding home.
            constexpr double k = 1.70158;
            const double u = t - 1.0;
            return 1.0 + u * u * ((k + 1.0) * u + k);
        }
    }
    return t;
}

}  // namespace bl
