#pragma once

#include "platform/vehicle/FuelStation.h"

namespace bl {

class Engine;

// The game's fuel station: besides the tank, it fills the fuel gauge (the menu script's
// `fuelimage`) by the same amount per frame, up to full.
class RefuelZone : public FuelStation {
  public:
    // Lets level files put one on a zone: behaviour "FuelStation", optional "refillSpeed".
    static void install(Engine& engine);

  protected:
    void onRefill(VehicleController& vehicle, float litres) override;
};

}  // namespace bl
