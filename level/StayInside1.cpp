/*
 * Keeps a minimap icon over its parent and within reach of the minimap camera. A routine finds the
 * camera after a short delay; until `gotCamera` is set both frame methods do nothing. everyFrame()
 * then places the icon and afterEveryFrame() pulls it back if it is too far out.
 */
#include "level/StayInside1.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace bl {

glm::vec3 StayInside1::keptInside(const glm::vec3& icon, const glm::vec3& center, float size) {
    const float d = glm::length(icon - center);
    // Returning here also keeps a distance of zero away from the division below. With size 20 and
    // distance 50 the offset is scaled by 0.4.
    if (d <= size) return icon;
    return center + (icon - center) * (size / d);
}

void StayInside1::onFirstFrame() {
    startRoutine(findCamera());
}

Routine StayInside1::findCamera() {
    co_await WaitSeconds{kFindDelay};
    GameObject* cam = engine().findWithTag(kCameraTag);
    // Without a camera the icon would fail every frame; it stays where it is instead.
    if (!cam) {
        engine().log().warning("StayInside1: no object tagged MinimapCamera");
        co_return;
    }
    MinimapCam = *cam;
    gotCamera = true;
}

void StayInside1::everyFrame() {
    if (!gotCamera) return;
    const Transform* parent = transform().parent();
    if (!parent) return;
    TempV3 = parent->position();
    TempV3.y = transform().position().y;
    transform().setPosition(TempV3);
}

void StayInside1::afterEveryFrame() {
    if (!gotCamera) return;
    const glm::vec3 center = MinimapCam->transform().localPosition() - glm::vec3(0.0f, 0.5f, 0.0f);
    const glm::vec3 icon = transform().position();
    const glm::vec3 kept = keptInside(icon, center, MinimapSize);
    if (kept != icon) transform().setPosition(kept);
}

}  // namespace bl
