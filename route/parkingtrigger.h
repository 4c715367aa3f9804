#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/SoundManager.h"

namespace bl {

// On a parking zone; its tag says which: "opengate" raises the gate barrier and holds the bus
// while it rises, "Complete" parks the bus and completes the level, "barrier" costs a life (the
// fourth hit fails the level). Each entry of the player bus runs one zone routine.
class parkingtrigger : public Behaviour {
  public:
    static constexpr int kLives = 3;
    static constexpr double kGateDrivable = 1.0, kGateHold = 2.0;
    static constexpr double kParkSettle = 0.5, kParkCamera = 6.0;
    static constexpr double kHitFreeze = 1.0, kHitShown = 1.0, kHitFail = 0.5;

    Ref<GameObject> barrier;  // the gate barrier whose animator raises it
    // Lives left, one value for every parking zone. The sound manager's warning clip is chosen by
    // the same value, so it is that one.
    static inline ClassWide<int>& life = SoundManager::parkingLives;

    void onActivate() override;
    void onTriggerEnter(Collider& other) override;

  private:
    Routine zone(Ref<Collider> body);
    bool entered(const Ref<Collider>& body, const char* tag) const;
    void holdForGate();
    void releaseAfterGate();
    void park();
    void showParked();
    void finishParking();
    Ref<GameObject> hitBarrier();
    void hardenBarrier();
    void clearHit(Ref<GameObject>& effect);
    void loseLife();
    void failParking();
    void removeLevel();
};

}  // namespace bl
