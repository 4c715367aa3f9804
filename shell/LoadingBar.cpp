/*
 * Moves a slider, labels it with a percentage and reports whether the requested value was exactly
 * 100.
 */
#include "shell/LoadingBar.h"

#include <cmath>
#include <sstream>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bl {

std::string LoadingBar::percentText(float value) {
    std::ostringstream out;
    if (value == std::floor(value)) {
        out << static_cast<long long>(value);
    } else {
        out << value;
    }
    out << '%';
    return out.str();
}

bool LoadingBar::step(Slider& bar, Text& label, float value) {
    bar.setValue(value);
    // Read back from the bar, so the label matches what the slider holds.
    label.setText(percentText(bar.value()));
    return value == 100.0f;
}

}  // namespace bl
