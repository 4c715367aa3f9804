#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/VehicleInputs.h"
#include "platform/vehicle/VehicleTuning.h"

namespace bl {

class BusRaycastVehicle;
class PhysicsWorld;
class Rigidbody;
class WheelRaycaster;

// Drives a vehicle on a raycast-wheel model: needs a Rigidbody on the same object (its solid
// colliders are the chassis). Speeds are km/h, forward positive. Every physics step it turns the
// current inputs into drive, brake and steering; see docs/vehicle.md for the model.
class VehicleController : public Behaviour {
  public:
    // Gives `bus` a rigid body, a "Chassis" child with the chassis box and a controller.
    static VehicleController& addTo(GameObject& bus, const VehicleTuning& tuning = {});

    VehicleTuning tuning;  // read when the vehicle first activates

    bool canControl = true;  // cleared: inputs are ignored and the vehicle brakes to a halt
    bool engineRunning = false;
    float maxspeed = 100.0f;  // km/h; a cap the vehicle never passes under its own power
    int currentGear = 0;      // 0 … gears-1 forward, -1 reverse
    bool neutralGear = false;
    bool automaticGear = true;       // taken from the package settings on activation
    bool semiAutomaticGear = false;  // the driver shifts forward gears himself
    float fuelTank = 250.0f;         // litres
    float fuelTankCapacity = 250.0f;
    float fuelInput = 0.0f;  // the engine's fuel feed this step, 0 … 1
    bool lowBeamHeadlights = false;
    bool highBeamHeadlights = false;
    bool playerVehicle = true;  // registers as the package's current player vehicle
    // Child paths of the wheel visuals, one per wheel in tuning order; a missing one is skipped.
    // Every frame each found object takes its wheel's pose (suspension travel, steering, spin).
    std::vector<std::string> wheelPaths = {"wheels/wheel0", "wheels/wheel1", "wheels/wheel2",
                                           "wheels/wheel3"};

    // Hooks for the game.
    std::function<void()> onEngineStarted;
    std::function<void()> onEngineStopped;
    std::function<void(int gear)> onGearChanged;
    // After `toggleEngine`, with whether the engine now runs (the game's engine button).
    std::function<void(bool running)> onEngineToggled;

    void setInputs(const VehicleInputs& inputs) { inputs_ = inputs; }
    const VehicleInputs& inputs() const { return inputs_; }

    // Forward speed in km/h (negative when rolling backwards).
    float speed() const;
    // Sets the forward speed at once with one velocity change along the vehicle's axis.
    void setSpeed(float kmh);

    void startEngine();
    void killEngine();
    // Starts a stopped engine, stops a running one.
    virtual void toggleEngine();
    void changeGear(int gear);
    void gearUp() { changeGear(currentGear + 1); }
    void gearDown() { changeGear(currentGear - 1); }
    int gearCount() const { return static_cast<int>(tuning.gearRatios.size()); }

    // Looks the wheel visuals up again; done on activation, call it after changing wheelPaths
    // or the wheel objects.
    void findWheelObjects();

    int wheelsOnGround() const;
    float steerAngle() const { return steerAngle_; }
    Rigidbody& body() const;

    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;
    void everyPhysicsStep() override;
    void everyFrame() override;

    ~VehicleController() override;

  private:
    void buildVehicle();
    // The Bullet vehicle holds its rigid body's body: gone with the component, it must go too.
    void dropVehicleWithoutBody();
    VehicleInputs effectiveInputs() const;
    void chooseGear(float forward);
    float driveForce(float forward, float throttle, float nitro) const;
    void applyWheels(float drive, float brake, float handbrake, bool hold);
    void holdOnSlope();
    void applySteering(float steer, float forward);
    void applyResistance(float forward);
    void burnFuel(float throttle);

    VehicleInputs inputs_;
    float steerAngle_ = 0.0f;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<WheelRaycaster> raycaster_;
    std::unique_ptr<BusRaycastVehicle> vehicle_;
    Ref<Rigidbody> vehicleBody_;  // the component whose Bullet body vehicle_ steers
    std::vector<Ref<GameObject>> wheelObjects_;
};

}  // namespace bl
