/*
 * Copies the button's state to the pedal each frame; an unclickable button releases the pedal too.
 */
#include "scenes/TouchPedal.h"

#include "platform/ui/Button.h"
#include "platform/vehicle/DrivingPedal.h"

namespace bl {

void TouchPedal::everyFrame() {
    Button* b = touch.get();
    DrivingPedal* p = pedal.get();
    if (!b || !p) return;
    p->pressed = b->clickable() && b->state() == Button::State::Pressed;
}

}  // namespace bl
