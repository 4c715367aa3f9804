#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"

namespace bl {

// On a school course zone; its tag says which: "w" is a checkpoint that vanishes when passed
// (the eleventh passed completes the level), "BackToSpot" parks the bus and completes the level
// whatever was passed. Each entry of the player bus runs one zone routine.
class mode3trigger : public Behaviour {
  public:
    static constexpr int kCheckpoints = 11;
    static constexpr double kBackSettle = 0.5, kBackPlace = 0.1, kCamera = 5.0;

    // Checkpoints passed, one value for every school course zone.
    static inline ClassWide<int> count{0};

    void onActivate() override;
    void onTriggerEnter(Collider& other) override;

  private:
    Routine zone(Ref<Collider> body);
    bool entered(const Ref<Collider>& body, const char* tag) const;
    void reachSpot();
    void placeOnSpot();
    void handBackOnSpot();
    void lastCheckpoint();
    void complete(const char* course);
};

}  // namespace bl
