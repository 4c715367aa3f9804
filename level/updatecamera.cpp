/*
 * Moves the camera with a routine that does one step, waits a frame and starts a new run of
 * itself. `currentPositionIndex` carries the progress between runs and wraps round, so the tour
 * repeats.
 */
#include "level/updatecamera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace bl {

void updatecamera::onActivate() {
    startRoutine(step());
}

void updatecamera::moveTowards(const GameObject& target, float fraction) {
    const Transform& to = target.transform();
    Transform& t = transform();
    t.setPosition(glm::mix(t.position(), to.position(), fraction));
    t.setRotation(glm::slerp(t.rotation(), to.rotation(), fraction));
}

Routine updatecamera::step() {
    engine().log().info(kStepLine);
    const GameObject& target =
        *CheckedAccess::at(positions, currentPositionIndex, "camera viewpoints");
    // Clamped so that a long frame lands on the viewpoint instead of passing it; speed 1 and 0.02
    // s cover 2% of the way.
    const float fraction =
        std::clamp(speed * static_cast<float>(engine().time().deltaTime()), 0.0f, 1.0f);
    moveTowards(target, fraction);
    if (glm::length(transform().position() - target.transform().position()) < kArrived)
        currentPositionIndex = (currentPositionIndex + 1) % static_cast<int>(positions.size());
    co_await NextFrame{};
    startRoutine(step());
}

}  // namespace bl
