#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class GameObject;

// Notes whether its vehicle entered one zone's trigger during a drive: the zone's own reaction
// (a finish that hides the driving controls) may end the drive before the bus can stop in it.
class ZoneEntryWatch : public Behaviour {
  public:
    void watch(GameObject& zone);
    bool entered() const { return entered_; }
    void onTriggerEnter(Collider& other) override;

  private:
    Ref<GameObject> zone_;
    bool entered_ = false;
};

}  // namespace bl
