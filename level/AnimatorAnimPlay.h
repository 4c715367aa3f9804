#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"

namespace bl {

// A bystander: on its first frame its animator plays the state the chosen animation names.
class AnimatorAnimPlay : public Behaviour {
  public:
    enum class animationSelected {
        Idle,
        Cheering,
        Cheering1,
        Clapping,
        Clapping1,
        Sitting,
        Sitting1,
        Pistol,
        Rifle,
        Shaking,
        Shaking1
    };

    animationSelected selectAnimation = animationSelected::Idle;
    std::string currentAnimation;
    Ref<Animator> anim;

    void onFirstFrame() override;
    void PlayAnimationNow();

    // The state a value plays; empty outside the table.
    static std::string stateFor(animationSelected value);
};

}  // namespace bl
