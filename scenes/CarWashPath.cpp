/*
 * Turns the offset between two tagged zones into a two-key position clip on a disabled Animator.
 * Start and offset are read once, here, so the carried object must already stand in its place.
 */
#include "scenes/CarWashPath.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"

namespace bl {

namespace {

// Searches only the direct children of "Zones" and returns the first match; null means that the
// group or the tag is absent, and build then adds nothing.
const GameObject* zoneTagged(const GameObject& level, const std::string& tag) {
    const GameObject* zones = level.findChild("Zones");
    if (!zones) return nullptr;
    for (const auto& z : zones->children())
        if (z->tag() == tag) return z.get();
    return nullptr;
}

}  // namespace

void CarWashPath::build(GameObject& busparent, const GameObject& level) {
    const GameObject* entry = zoneTagged(level, "CarWash");
    const GameObject* exit = zoneTagged(level, "CarWashEnd");
    if (!entry || !exit) return;
    // Level ground: the way is flat, whatever heights the boxes have.
    glm::vec3 way = exit->transform().position() - entry->transform().position();
    way.y = 0.0f;
    const glm::vec3 from = busparent.transform().localPosition();
    auto clip = std::make_shared<AnimationClip>("wash");
    clip->track("", AnimationClip::Property::Position, {{0.0f, from}, {kPassage, from + way}});
    Animator& animator = busparent.addComponent<Animator>();
    animator.addState("wash", std::move(clip));
    animator.setEnabled(false);
}

}  // namespace bl
