#include <gtest/gtest.h>

#include "platform/vehicle/DashboardGearLever.h"
#include "platform/vehicle/FuelStation.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "tests/vehicle/ProvingGroundFixture.h"

namespace bl::test {
namespace {

class ControlsTest : public ProvingGroundFixture {
  protected:
    MobileDrivingControls& controls() {
        return *engine->find("DrivingControls")->getComponent<MobileDrivingControls>();
    }
};

TEST_F(ControlsTest, HeldButtonRisesWithSensitivityAndFallsWithGravity) {
    package().settings().uiSensitivity = 2.0f;  // per second
    package().settings().uiGravity = 4.0f;
    controls().gasButton->pressing = true;  // held by code, as the race does
    runSeconds(0.25);
    EXPECT_NEAR(player().inputs().throttle, 0.5f, 0.05f);
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(player().inputs().throttle, 1.0f);
    controls().gasButton->pressing = false;
    runSeconds(0.125);
    EXPECT_NEAR(player().inputs().throttle, 0.5f, 0.08f);
}

// Controls the game hides (a finished level hides its driving canvas) must not keep the pedal and
// the wheel they last held: the bus would drive on with nobody able to stop it.
TEST_F(ControlsTest, HiddenControlsReleaseTheVehicle) {
    package().settings().uiSensitivity = package().settings().uiGravity = 100.0f;
    hold(DrivingButton::Gas, true);
    hold(DrivingButton::Left, true);
    step(2);
    ASSERT_FLOAT_EQ(player().inputs().throttle, 1.0f);
    engine->find("DrivingControls")->setActive(false);
    step(2);
    EXPECT_FLOAT_EQ(player().inputs().throttle, 0.0f);
    EXPECT_FLOAT_EQ(player().inputs().brake, 0.0f);
    EXPECT_FLOAT_EQ(player().inputs().steer, 0.0f);
}

TEST_F(ControlsTest, EveryControllerTypeSteersFromItsOwnInput) {
    struct Case {
        MobileControllerType type;
        void (*set)(MobileDrivingControls&);
    };
    const Case cases[] = {
        {MobileControllerType::TouchButtons,
         [](MobileDrivingControls& c) { c.rightButton->pressed = true; }},
        {MobileControllerType::Gyro, [](MobileDrivingControls& c) { c.gyroInput = 1.0f; }},
        {MobileControllerType::SteeringWheel,
         [](MobileDrivingControls& c) { c.steeringWheelInput = 1.0f; }},
        {MobileControllerType::Joystick,
         [](MobileDrivingControls& c) {
             c.joystickInput = {1.0f, 0.0f};
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        package().settings().uiSensitivity = package().settings().uiGravity = 100.0f;
        package().settings().controllerType = c.type;
        c.set(controls());
        step(2);
        EXPECT_FLOAT_EQ(player().inputs().steer, 1.0f) << static_cast<int>(c.type);
        // The desktop keys steer in every type too.
        controls().rightButton->pressed = false;
        controls().gyroInput = controls().steeringWheelInput = 0.0f;
        controls().joystickInput = glm::vec2(0.0f);
        hold(DrivingButton::Left, true);
        step(2);
        EXPECT_FLOAT_EQ(player().inputs().steer, -1.0f) << static_cast<int>(c.type);
        hold(DrivingButton::Left, false);
    }
}

TEST_F(ControlsTest, FuelStationFillsAStayingVehicle) {
    player().fuelTank = 10.0f;
    playerObject().transform().setPosition({-90, 1.2f, -180});
    runSeconds(2.0);
    auto& station = *engine->find("FuelStation")->getComponent<FuelStation>();
    EXPECT_EQ(station.vehiclesInside(), 1u);
    // 10 l/s for about 2 s (the first frame inside is the one after the move).
    EXPECT_NEAR(player().fuelTank, 30.0f, 0.5f);
    playerObject().transform().setPosition({-60, 1.2f, -180});
    runSeconds(1.0);
    EXPECT_EQ(station.vehiclesInside(), 0u);
}

TEST_F(ControlsTest, GearLeverShiftsThePlayerVehicle) {
    GameObject& dash = engine->createObject("Dashboard");
    auto& lever = dash.addComponent<DashboardGearLever>();
    const struct {
        float value;
        int gear;
        bool neutral;
    } steps[] = {{1.0f, -1, false}, {0.5f, -1, true}, {0.0f, 0, false}};
    for (const auto& s : steps) {
        lever.value = s.value;
        step();
        EXPECT_EQ(player().currentGear, s.gear) << s.value;
        EXPECT_EQ(player().neutralGear, s.neutral) << s.value;
        EXPECT_TRUE(player().semiAutomaticGear);
    }
}

TEST_F(ControlsTest, ReverseGearDrivesBackwardsUpToItsCap) {
    player().changeGear(-1);
    hold(DrivingButton::Gas, true);
    runSeconds(3.0);  // about 12 m: the runway starts 20 m from the ground's edge
    EXPECT_LT(player().speed(), -15.0f) << player().currentGear;
    EXPECT_GE(player().speed(), -player().tuning.maxReverseKmh - 0.2f);
}

TEST_F(ControlsTest, SetSpeedChangesForwardSpeedAtOnce) {
    player().setSpeed(120.0f);
    step();
    EXPECT_GT(player().speed(), 115.0f);
}

}  // namespace
}  // namespace bl::test
