#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bl {

// Flies its camera through `positions` in order, one step a frame while active: eases towards
// the viewpoint's place and turn at `speed` per second and moves on when within 0.2 of it.
class updatecamera : public Behaviour {
  public:
    static constexpr const char* kStepLine = "dfsfdsfdfdfsdffdsf";
    static constexpr float kArrived = 0.2f;

    std::vector<Ref<GameObject>> positions;
    float speed = 1.0f;
    int currentPositionIndex = 0;

    void onActivate() override;

  private:
    Routine step();
    void moveTowards(const GameObject& target, float fraction);
};

}  // namespace bl
