/*
 * Turns pointer movement into yaw and pitch, then places the camera around the browsed bus at a
 * distance fitted to its size. It acts only while the main menu's `a` is set, which keeps it out
 * of the way of the garage glide.
 */
#include "menu/DragCamera.h"

#include <algorithm>

#include "menu/MainmenuScript.h"
#include "menu/bus.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/MeshRenderer.h"

namespace bl {

void DragCamera::onFirstFrame() {
    // Starts from the camera's present angles, so the first drag continues from them.
    const glm::vec3 e = transform().eulerAngles();
    x = e.y;
    y = e.x;
}

float DragCamera::distanceFor(GameObject& target) const {
    glm::vec3 size(0.0f);
    for (MeshRenderer* r : target.getComponentsInChildren<MeshRenderer>()) {
        // Hidden renderers do not count. With the default limits a largest side of 12 gives 12, 30
        // gives 20, and no renderers gives 5.
        if (!r->isActiveAndEnabled()) continue;
        size = glm::max(size, r->bounds().size());
    }
    const float largest = std::max({size.x, size.y, size.z});
    return std::clamp(largest * distanceMultiplier, minDistance, maxDistance);
}

void DragCamera::afterEveryFrame() {
    const InputSystem* input = engine().system<InputSystem>();
    if (!MainmenuScript::mainmenu->a || !input) return;
    if (!input->pointerHeld() && input->touches().empty()) return;
    x += input->axis("Mouse X") * sensitivity;
    y -= input->axis("Mouse Y") * sensitivity;
    y = std::clamp(y, kMinPitch, kMaxPitch);
    transform().setEulerAngles({y, x, 0.0f});
    auto& buses = bus::buss->buses;
    const int current = MainmenuScript::mainmenu->currentcar;
    GameObject& target = *CheckedAccess::at(buses, current, "buses");
    // Uses the rotation set just above, so the angles must be applied before the offset is worked
    // out.
    offset = transform().rotation() * glm::vec3(0.0f, 0.0f, -distanceFor(target));
    transform().setPosition(target.transform().position() + offset);
}

}  // namespace bl
