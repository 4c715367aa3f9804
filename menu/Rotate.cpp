/*
 * Adds frame time to a kept yaw, so speed ignores frame rate.
 */
#include "menu/Rotate.h"

#include "platform/core/Engine.h"

namespace bl {

void Rotate::everyFrame() {
    angle.y += 100.0f * static_cast<float>(engine().time().deltaTime());
    transform().setEulerAngles(angle);
}

}  // namespace bl
