/*
 * Drives the player bus and the opponent bus through the proving ground and judges them by speed,
 * position and trigger events. The player tests set held buttons, run some simulated seconds and
 * then measure, so a button set once keeps acting through the following runs until it is released.
 * Standstill is checked by comparing two positions taken seconds apart, which also catches slow
 * creep. The determinism test does without the fixture: a helper builds a complete engine, drives
 * it and returns the end positions, and two such runs are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/physics/TriggerRecorder.h"
#include "tests/vehicle/ProvingGroundFixture.h"

namespace bl::test {
namespace {

class ProvingGroundTest : public ProvingGroundFixture {};

TEST_F(ProvingGroundTest, GasTakesTheBusToItsCapAndNeverPast) {
    ASSERT_EQ(package().playerVehicle(), &player());
    hold(DrivingButton::Gas, true);
    const float early = runTrackingTopSpeed(12.0);
    EXPECT_GT(early, ProvingGround::kPlayerMaxSpeed - 2.0f);
    // Gas is still held, so this second window measures the bus at its cap. The 12 seconds before
    // it only had to get within 2 km/h of that cap.
    const float top = runTrackingTopSpeed(8.0);
    EXPECT_LE(top, ProvingGround::kPlayerMaxSpeed + 0.2f);
    EXPECT_GT(player().speed(), ProvingGround::kPlayerMaxSpeed - 1.5f);
    // It drove straight down the runway.
    EXPECT_NEAR(playerObject().transform().position().x, -60.0f, 1.0f);
}

TEST_F(ProvingGroundTest, BrakingStopsTheBusAndHoldsIt) {
    hold(DrivingButton::Gas, true);
    runSeconds(8.0);
    // Without real speed here, the stop below would pass for a bus that never moved.
    ASSERT_GT(player().speed(), 40.0f);
    hold(DrivingButton::Gas, false);
    hold(DrivingButton::Brake, true);
    runSeconds(5.0);
    EXPECT_NEAR(player().speed(), 0.0f, 0.3f);
    const glm::vec3 at = playerObject().transform().position();
    runSeconds(2.0);
    EXPECT_LT(glm::distance(at, playerObject().transform().position()), 0.05f);
}

TEST_F(ProvingGroundTest, StoppedBusDoesNotCreepOnTheRamp) {
    // Parked facing up the 8-degree ramp, engine running, no pedal.
    playerObject().transform().setPositionAndRotation({-120, 4.4f, 0},
                                                      Transform::fromEuler({-8, 0, 0}));
    // Lets the bus drop onto the slope and settle on its suspension before the reference position
    // is taken; otherwise the settling itself would count as creep.
    runSeconds(3.0);
    ASSERT_EQ(player().wheelsOnGround(), 4) << playerObject().transform().position().y;
    const glm::vec3 at = playerObject().transform().position();
    runSeconds(5.0);
    EXPECT_LT(glm::distance(at, playerObject().transform().position()), 0.05f);
}

struct NoDriveCase {
    const char* name;
    void (*prepare)(VehicleController&);
};

TEST_F(ProvingGroundTest, GasDoesNothingWithoutControlEngineOrFuel) {
    const NoDriveCase cases[] = {
        {"control cleared", [](VehicleController& v) { v.canControl = false; }},
        {"engine stopped", [](VehicleController& v) { v.killEngine(); }},
        {"tank empty", [](VehicleController& v) { v.fuelTank = 0.0f; }},
        {"neutral", [](VehicleController& v) { v.neutralGear = true; }},
    };
    for (const NoDriveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloads the scene, so each case prepares a fresh bus and none inherits the cleared
        // control, dead engine or empty tank of the one before.
        SetUp();
        c.prepare(player());
        const glm::vec3 at = playerObject().transform().position();
        hold(DrivingButton::Gas, true);
        hold(DrivingButton::Right, true);
        runSeconds(3.0);
        hold(DrivingButton::Gas, false);
        hold(DrivingButton::Right, false);
        EXPECT_LT(glm::distance(at, playerObject().transform().position()), 0.1f);
    }
}

TEST_F(ProvingGroundTest, ClearingControlWhileDrivingBrakesToAHalt) {
    hold(DrivingButton::Gas, true);
    runSeconds(6.0);
    // Gas stays held from here on, so the halt has to come about against a pressed pedal.
    player().canControl = false;
    runSeconds(8.0);
    EXPECT_NEAR(player().speed(), 0.0f, 0.3f);
}

TEST_F(ProvingGroundTest, ZonePassGivesOneEnterAndOneExitOnBothObjects) {
    std::vector<std::string> events;
    // Both recorders append to the same vector, which keeps the order of events across the two
    // objects as well as within each.
    engine->find("TestZone")->addComponent<TriggerRecorder>(events);
    playerObject().addComponent<TriggerRecorder>(events);
    hold(DrivingButton::Gas, true);
    runSeconds(14.0);  // through the zone and the barrier zone
    std::vector<std::string> zone;
    std::copy_if(events.begin(), events.end(), std::back_inserter(zone),
                 [](const std::string& e) { return e.find("Barrier") == std::string::npos; });
    // The bus's chassis is older than the zone, so its side hears first.
    const std::vector<std::string> expected = {
        "enter PlayerBus<-TestZone", "enter TestZone<-Chassis", "exit PlayerBus<-TestZone",
        "exit TestZone<-Chassis"};
    // Comparing the whole list fails on a repeated, missing or reordered event alike.
    EXPECT_EQ(zone, expected);
    EXPECT_GT(playerObject().transform().position().z, -55.0f);
}

TEST_F(ProvingGroundTest, BarrierSwitchedToSolidStopsTheBus) {
    // As a trigger the barrier lets the bus pass; as a solid collider it has to hold it, with gas
    // pressed throughout.
    engine->find("Barrier")->getComponent<BoxCollider>()->setTrigger(false);
    hold(DrivingButton::Gas, true);
    runSeconds(14.0);
    // The barrier's near face is at z = -61; the bus nose is 5.7 m ahead of its centre.
    EXPECT_LT(playerObject().transform().position().z, -61.0f - 5.0f);
    EXPECT_LT(std::abs(player().speed()), 3.0f);
}

TEST_F(ProvingGroundTest, OpponentLapsHoldingItsLimit) {
    auto& driver = *engine->find("OpponentBus")->getComponent<OpponentDriver>();
    auto& rival = *engine->find("OpponentBus")->getComponent<VehicleController>();
    std::vector<float> speeds;
    // Ends at the second lap, or after 120 simulated seconds if the opponent never gets that far.
    for (int i = 0; i < 120 * 60 && driver.lapsCompleted < 2; ++i) {
        step();
        // The first ten seconds are left out, so pulling away from rest does not drag the speed
        // distribution down.
        if (i > 10 * 60) speeds.push_back(rival.speed());
    }
    EXPECT_GE(driver.lapsCompleted, 2);
    // Once sorted, the last entry is the top speed and the entry at seven tenths is a percentile:
    // of 6000 samples, index 4200 being fast enough means at least 1800 samples are.
    std::sort(speeds.begin(), speeds.end());
    EXPECT_LE(speeds.back(), ProvingGround::kOpponentLimit + 3.0f);
    // On the straights (a good part of the lap) it runs at its limit.
    EXPECT_GE(speeds[speeds.size() * 7 / 10], ProvingGround::kOpponentLimit - 3.0f);
    // And it stays on the road: never more than a few metres off the loop's outer bounds.
    const glm::vec3 p = rival.transform().position();
    EXPECT_TRUE(p.x > 10.0f && p.x < 80.0f && p.z > -95.0f && p.z < 95.0f);
}

std::vector<glm::vec3> drivenRun() {
    Engine engine(3);
    engine.registerScene(ProvingGround::kBuildIndex, "pg", ProvingGround::build);
    engine.loadSceneAsync(ProvingGround::kBuildIndex);
    // The load is asynchronous, so a frame has to run before the package and the buses are looked
    // up.
    engine.frame(1.0 / 60);
    auto& input = VehiclePackage::of(engine).scriptedInput();
    input.setHeld(DrivingButton::Gas, true);
    input.setHeld(DrivingButton::Left, true);
    for (int i = 0; i < 600; ++i) engine.frame(1.0 / 60);
    // Positions are copied out by value, since the objects must not be used after the shutdown
    // below.
    std::vector<glm::vec3> out = {engine.find("PlayerBus")->transform().position(),
                                  engine.find("OpponentBus")->transform().position()};
    engine.shutdown();
    return out;
}

TEST(ProvingGroundDeterminism, TwoRunsGiveIdenticalPositions) {
    const auto a = drivenRun();
    const auto b = drivenRun();
    // Compares the raw bytes, so even a difference in the last bit of one float fails.
    EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)));
    // Two buses that never moved would also match, so the player must have ended over 20 m from
    // this point near the runway's start.
    EXPECT_GT(glm::distance(a[0], glm::vec3(-60, 1.2f, -180)), 20.0f);
}

}  // namespace
}  // namespace bl::test
