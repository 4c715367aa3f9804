#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/DrivingInputSource.h"
#include "platform/vehicle/ScriptedDrivingInput.h"
#include "platform/vehicle/VehicleSettings.h"

namespace bl {

class Engine;
class VehicleController;

// The vehicle package's shared state in one engine: its settings, the current player vehicle,
// and the devices that hold driving buttons (desktop keys/gamepad, scripted input).
class VehiclePackage : public EngineSystem {
  public:
    // Added if missing; call from set-up code or scene builders, not from a physics step.
    static VehiclePackage& install(Engine& engine);
    // Throws when none was installed.
    static VehiclePackage& of(Engine& engine);

    VehicleSettings& settings() { return settings_; }

    VehicleController* playerVehicle() const;
    void setPlayerVehicle(VehicleController* vehicle);

    // The desktop keyboard/gamepad; not owned, must outlive the engine's use of it.
    void setDesktopInput(const DrivingInputSource* source) { desktop_ = source; }
    ScriptedDrivingInput& scriptedInput() { return scripted_; }
    // Any device holds `button` (never true for DrivingButton::Count, a touch-only button).
    bool held(DrivingButton button) const;
    float steerAxis() const;
    float gasAxis() const;
    float brakeAxis() const;

  private:
    VehicleSettings settings_;
    Ref<VehicleController> player_;
    const DrivingInputSource* desktop_ = nullptr;
    ScriptedDrivingInput scripted_;
};

}  // namespace bl
