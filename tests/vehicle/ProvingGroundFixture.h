#pragma once

#include "platform/vehicle/OpponentDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/ProvingGround.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

// The proving ground, loaded and settled for half a second.
class ProvingGroundFixture : public EngineFixture {
  protected:
    void SetUp() override {
        loadScene(ProvingGround::build, ProvingGround::kBuildIndex);
        runSeconds(0.5);
    }
    VehiclePackage& package() { return VehiclePackage::of(*engine); }
    VehicleController& player() {
        return *engine->find("PlayerBus")->getComponent<VehicleController>();
    }
    GameObject& playerObject() { return *engine->find("PlayerBus"); }
    void hold(DrivingButton b, bool on) { package().scriptedInput().setHeld(b, on); }
    // Runs `seconds` and returns the highest player speed seen, in km/h.
    float runTrackingTopSpeed(double seconds) {
        float top = -1e9f;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            step();
            top = std::max(top, player().speed());
        }
        return top;
    }
};

}  // namespace bl::test
