/*
 * Checks that child objects of the bus follow its simulated wheels. Both tests create the objects,
 * call findWheelObjects, and only then run physics steps. Positions are compared in the bus's own
 * frame, so the results hold wherever the bus has driven.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/vehicle/ProvingGroundFixture.h"

namespace bl::test {
namespace {

class WheelVisualsTest : public ProvingGroundFixture {
  protected:
    // The prefab layout: "wheels/wheel0" … "wheels/wheel3" under the bus.
    void addWheelObjects() {
        GameObject& group = playerObject().createChild("wheels");
        for (int i = 0; i < 4; ++i) group.createChild("wheel" + std::to_string(i));
        // Comes last, so that all four children exist when the lookup runs.
        player().findWheelObjects();
    }
    Transform& wheel(int i) {
        return playerObject().findPath("wheels/wheel" + std::to_string(i))->transform();
    }
};

TEST_F(WheelVisualsTest, WheelObjectsSitOnTheGroundUnderTheirMountsAndSpinWhenDriving) {
    addWheelObjects();
    hold(DrivingButton::Gas, true);
    runSeconds(3.0);
    const Transform& bus = playerObject().transform();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 local = bus.inverseTransformPoint(wheel(i).position());
        const glm::vec3 mount = player().tuning.wheels[static_cast<std::size_t>(i)].connection;
        EXPECT_NEAR(local.x, mount.x, 0.01f);
        EXPECT_NEAR(local.z, mount.z, 0.05f);
        // On flat ground a wheel's centre is one radius above the road.
        EXPECT_NEAR(wheel(i).position().y, player().tuning.wheelRadius, 0.05f);
    }
    // The dot product of two unit quaternions is the cosine of half the angle between them, so a
    // result below 0.99999 needs a turn of roughly half a degree in one step.
    const glm::quat before = wheel(2).rotation();
    step();
    // The rear wheel turns about its axle, which stays across the bus.
    EXPECT_LT(glm::dot(before, wheel(2).rotation()), 0.99999f);
    // The absolute value accepts an axle pointing to either side.
    EXPECT_NEAR(std::abs(glm::dot(wheel(2).right(), bus.right())), 1.0f, 1e-3f);
}

TEST_F(WheelVisualsTest, ContentCanNameItsOwnWheelObjects) {
    GameObject& front = playerObject().createChild("FrontLeft");
    // Entry 0 pairs with tuning.wheels[0], whose mount is checked below.
    player().wheelPaths = {"FrontLeft"};
    player().findWheelObjects();
    step();
    const glm::vec3 local =
        playerObject().transform().inverseTransformPoint(front.transform().position());
    EXPECT_NEAR(local.x, player().tuning.wheels[0].connection.x, 0.01f);
    EXPECT_NEAR(local.z, player().tuning.wheels[0].connection.z, 0.05f);
}

}  // namespace
}  // namespace bl::test
