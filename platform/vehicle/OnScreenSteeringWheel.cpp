/*
 * Dragging sideways turns the wheel's angle, and once the pointer is up each frame brings it back
 * towards zero at a steady speed. Every change ends in apply(), which hands the controls the angle
 * as a fraction of maxAngle and moves the knob round its circle.
 */
#include "platform/vehicle/OnScreenSteeringWheel.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/core/PointerEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/MobileDrivingControls.h"

namespace bl {

void OnScreenSteeringWheel::onPointerDrag(const PointerEvent& event) {
    held_ = true;
    angle_ = std::clamp(angle_ + event.delta.x * degreesPerPixel, -maxAngle, maxAngle);
    apply();
}

void OnScreenSteeringWheel::everyFrame() {
    const InputSystem* input = engine().system<InputSystem>();
    // A drag only sets held_, so its end is found by polling the pointer.
    if (held_ && !(input && input->pointerHeld())) held_ = false;
    if (!held_) {
        const float back = returnSpeed * static_cast<float>(engine().time().deltaTime());
        // Stops at 0 without swinging past: 3 degrees with a step of 5 gives max(0, -2) = 0.
        angle_ = angle_ > 0.0f ? std::max(0.0f, angle_ - back) : std::min(0.0f, angle_ + back);
    }
    apply();
}

void OnScreenSteeringWheel::onDeactivate() {
    held_ = false;
    angle_ = 0.0f;
    // Writes the zero out at once, so the controls do not keep the last steering.
    apply();
}

void OnScreenSteeringWheel::apply() {
    if (MobileDrivingControls* c = controls.get())
        c->steeringWheelInput = maxAngle > 0.0f ? angle_ / maxAngle : 0.0f;
    if (RectTransform* k = knob.get()) {
        const float a = glm::radians(angle_);
        // Canvas y grows downwards: the knob starts at the top.
        k->anchoredPosition = knobRadius * glm::vec2(std::sin(a), -std::cos(a));
    }
}

}  // namespace bl
