/*
 * Raises a slider by 1 every 5 seconds, each run starting the next.
 */
#include "shell/slidervi.h"

#include "platform/ui/Slider.h"

namespace bl {

void slidervi::onFirstFrame() {
    startRoutine(rise());
}

Routine slidervi::rise() {
    co_await WaitSeconds{5.0};
    slider->setValue(slider->value() + 1.0f);
    startRoutine(rise());
}

}  // namespace bl
