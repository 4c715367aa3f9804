#pragma once

#include "platform/vehicle/FuelStation.h"

namespace bl {

// The game's fuel station: besides the tank, it fills the fuel gauge (the menu script's
// `fuelimage`) by the same amount per frame, up to full.
class RefuelZone : public FuelStation {
  protected:
    void onRefill(VehicleController& vehicle, float litres) override;
};

}  // namespace bl
