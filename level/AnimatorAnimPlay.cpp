/*
 * Maps the chosen value to a state name on the first frame and plays it; PlayAnimationNow uses the
 * animator fetched there.
 */
#include "level/AnimatorAnimPlay.h"

#include <array>

#include "platform/core/GameObject.h"

namespace bl {

// Names follow the enum's order: Cheering1 is 2, giving "CheeringA".
std::string AnimatorAnimPlay::stateFor(animationSelected value) {
    static constexpr std::array<const char*, 11> kStates{
        "Idle",     "Cheering", "CheeringA", "Clapping", "ClappingA", "Sitting",
        "SittingA", "Pistol",   "Rifle",     "Shaking",  "ShakingA"};
    const auto i = static_cast<std::size_t>(value);
    return i < kStates.size() ? kStates[i] : "";
}

void AnimatorAnimPlay::onFirstFrame() {
    anim = gameObject().getComponent<Animator>();
    // An empty name keeps the currentAnimation already set.
    if (const std::string state = stateFor(selectAnimation); !state.empty())
        currentAnimation = state;
    PlayAnimationNow();
}

void AnimatorAnimPlay::PlayAnimationNow() {
    anim->play(currentAnimation);
}

}  // namespace bl
