#include "scenes/BusDoor.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "scenes/BusDesign.h"

namespace bl {

void BusDoor::build(GameObject& look, const BusDesign& d) {
    GameObject* door = look.findPath("body/Door");
    if (!door) return;
    // Straight under the body it wears, where the stops look for it; it stays where it is.
    door->setParent(&look, true);
    const glm::vec3 shut = door->transform().localPosition();
    // A plug door: out from the side, then back along it past the opening.
    const glm::vec3 out = shut + glm::vec3(0.12f, 0.0f, 0.0f);
    const glm::vec3 open = out - glm::vec3(0.0f, 0.0f, d.doorWidth * 0.95f);
    auto opening = std::make_shared<AnimationClip>("dooropen");
    opening->track("", AnimationClip::Property::Position,
                   {{0.0f, shut}, {kSwing * 0.3f, out}, {kSwing, open}});
    auto closing = std::make_shared<AnimationClip>("doorclose");
    closing->track("", AnimationClip::Property::Position,
                   {{0.0f, open}, {kSwing * 0.7f, out}, {kSwing, shut}});
    auto rest = std::make_shared<AnimationClip>("shut");
    rest->track("", AnimationClip::Property::Position, {{0.0f, shut}});
    Animator& a = door->addComponent<Animator>();
    a.addState("shut", std::move(rest));
    a.addState("dooropen", std::move(opening));
    a.addState("doorclose", std::move(closing));
    a.setEnabled(false);
}

}  // namespace bl
