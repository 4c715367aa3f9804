/*
 * Plays one animation clip, looked up from the selected enum value, when the object starts.
 */
#include "level/SoldierScript.h"

#include <array>

#include "platform/core/GameObject.h"

namespace bl {

std::string SoldierScript::clipFor(animationSelected value) {
    // Indexed by the enum's value, so both orders must match: PushUps is 6 and plays "Burpee".
    static constexpr std::array<const char*, 8> kClips{"Idle1", "Idle2", "Idle3",  "Sit",
                                                       "Walk",  "Run",   "Burpee", "Bent"};
    const auto i = static_cast<std::size_t>(value);
    return i < kClips.size() ? kClips[i] : "";
}

void SoldierScript::onFirstFrame() {
    anim = gameObject().getComponent<AnimationPlayer>();
    // An empty result keeps the name already set.
    if (const std::string clip = clipFor(selectAnimation); !clip.empty()) currentAnimation = clip;
    PlayAnimationNow();
}

void SoldierScript::PlayAnimationNow() {
    anim->play(currentAnimation);
}

}  // namespace bl
