#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class VehicleController;

// A trigger zone that fills the tank of every vehicle staying inside it, by `refillSpeed`
// litres per second of game time.
class FuelStation : public Behaviour {
  public:
    float refillSpeed = 10.0f;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void everyFrame() override;
    std::size_t vehiclesInside() const { return inside_.size(); }

  protected:
    // Called after `litres` went into the vehicle's tank this frame; the game may extend it.
    virtual void onRefill(VehicleController& vehicle, float litres);

  private:
    struct Staying {
        Ref<VehicleController> vehicle;
        int contacts = 0;  // a vehicle may touch the zone with several colliders
    };
    std::vector<Staying> inside_;
};

}  // namespace bl
