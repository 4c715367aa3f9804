#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/AnimationPlayer.h"

namespace bl {

// A soldier: on its first frame its clip player plays the clip the chosen animation names.
class SoldierScript : public Behaviour {
  public:
    enum class animationSelected { IdleOne, IdleTwo, IdleThree, Sit, Walk, Run, PushUps, Bent };

    animationSelected selectAnimation = animationSelected::IdleOne;
    std::string currentAnimation;
    Ref<AnimationPlayer> anim;
    bool busSolider = false, soldierToExit = false;

    void onFirstFrame() override;
    void PlayAnimationNow();

    // The clip a value plays; empty outside the table.
    static std::string clipFor(animationSelected value);
};

}  // namespace bl
