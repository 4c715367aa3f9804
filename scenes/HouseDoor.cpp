/*
 * Gives a door a one-second closing clip on an animator that stays off until it is enabled.
 */
#include "scenes/HouseDoor.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"

namespace bl {

void HouseDoor::build(GameObject& door) {
    if (door.getComponent<Animator>()) return;
    // The clip ends at this pose, so build must run while the door stands closed.
    const glm::vec3 shut = door.transform().localEulerAngles();
    auto clip = std::make_shared<AnimationClip>("swingshut");
    clip->track("", AnimationClip::Property::Euler,
                {{0.0f, shut + glm::vec3(0.0f, kAjar, 0.0f)}, {kSwing, shut}});
    Animator& a = door.addComponent<Animator>();
    a.addState("swingshut", std::move(clip));
    a.setEnabled(false);
}

}  // namespace bl
