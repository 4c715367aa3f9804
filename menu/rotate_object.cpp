/*
 * Turns horizontal mouse movement during a drag into rotation in place; without an input system
 * the object stays still.
 */
#include "menu/rotate_object.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace bl {

void rotate_object::onPointerDrag(const PointerEvent&) {
    const InputSystem* input = engine().system<InputSystem>();
    const float dx = input ? input->axis("Mouse X") : 0.0f;
    transform().rotateAround(transform().position(), {0.0f, 1.0f, 0.0f}, -(dx * rotSpeed));
}

}  // namespace bl
