/*
 * Moves a car through or into a zone and checks the trigger events that its parts receive.
 * Recorders on the zone, the car body and the hull write to one shared list, so the tests can
 * check the order across objects as well as the count. One overlap gives three enter lines and its
 * end three exit lines, which is why the expected sizes are 3 and 6.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/physics/PhysicsFixture.h"
#include "tests/physics/TriggerRecorder.h"

namespace bl::test {
namespace {

// A zone at the origin and a car to its left: a body with its hull as a child collider.
class TriggerTest : public PhysicsFixture {
  protected:
    void build(bool kinematicCar) {
        loadScene([this, kinematicCar](Scene& s) {
            zone(s, "Zone", {0, 50, 0}, glm::vec3(4)).addComponent<TriggerRecorder>(events);
            GameObject& car = s.createRoot("Car");
            car.transform().setPosition({-10, 50, 0});
            // There is no ground here, so gravity would pull a dynamic car out of the zone's
            // height.
            car.addComponent<Rigidbody>(1000.0f, kinematicCar).setUseGravity(false);
            car.addComponent<TriggerRecorder>(events);
            GameObject& hull = car.createChild("Hull");
            hull.addComponent<BoxCollider>(glm::vec3(2, 1, 1));
            hull.addComponent<TriggerRecorder>(events);
        });
    }
    GameObject& car() { return *engine->find("Car"); }
    Rigidbody& carBody() { return *car().getComponent<Rigidbody>(); }
    // Drives the car along +x at 10 m/s for `seconds`.
    void drive(double seconds, bool kinematic) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (kinematic) {
                car().transform().translate({10.0f / 60.0f, 0, 0}, true);
            } else {
                // Set again before each step, so a dynamic car keeps pushing even when something
                // solid slows it.
                carBody().setVelocity({10, 0, 0});
            }
            step();
        }
    }

    std::vector<std::string> events;
};

// After 1 s the car has gone from x = -10 to 0 and the hull is inside the zone. After 2.5 s it is
// at 15, well past the zone's far face at x = 2.
TEST_F(TriggerTest, APassGivesOneEnterAndOneExitToBothSidesAndTheBody) {
    const std::vector<std::string> expected = {"enter Zone<-Hull", "enter Hull<-Zone",
                                               "enter Car<-Zone",  "exit Zone<-Hull",
                                               "exit Hull<-Zone",  "exit Car<-Zone"};
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic car" : "dynamic car");
        // The list outlives a scene load, so lines from the first car would remain.
        events.clear();
        build(kinematic);
        drive(1.0, kinematic);
        EXPECT_EQ(events.size(), 3u);
        drive(1.5, kinematic);
        EXPECT_EQ(events, expected);
    }
}

// The hull reaches 1 ahead of the car and the zone begins at x = -2, so a solid zone holds the car
// near -3. As a trigger it lets the car travel on to about 15.
TEST_F(TriggerTest, ZoneSwitchedToSolidStopsTheBody) {
    for (bool solid : {false, true}) {
        build(false);
        engine->find("Zone")->getComponent<BoxCollider>()->setTrigger(!solid);
        drive(2.5, false);
        if (solid) {
            EXPECT_LT(car().transform().position().x, -2.9f);
        } else {
            EXPECT_GT(car().transform().position().x, 10.0f);
        }
    }
}

TEST_F(TriggerTest, ContactThatTurnsSolidLastsUntilTheBodiesSeparate) {
    build(false);
    car().transform().setPosition({0, 50, 0});
    step();
    ASSERT_EQ(events.size(), 3u);
    engine->find("Zone")->getComponent<BoxCollider>()->setTrigger(false);
    runSeconds(0.1);  // the solid zone pushes the hull out; they still touch
    EXPECT_EQ(events.size(), 3u);
    car().transform().setPosition({-20, 50, 0});
    carBody().setVelocity(glm::vec3(0));
    runSeconds(0.2);
    // The exits still arrive although the zone is no longer a trigger, because the contact began
    // as one.
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(events.back(), "exit Car<-Zone");
}

// The car stays inside the zone throughout. Switching the zone off forgets the overlap silently,
// so switching it on again reports three new enters.
TEST_F(TriggerTest, DeactivatingAZoneDropsItsPairsWithoutAnExit) {
    build(true);
    car().transform().setPosition({0, 50, 0});
    step();
    ASSERT_EQ(events.size(), 3u);
    engine->find("Zone")->setActive(false);
    step(5);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(world.triggerPairs().empty());
    engine->findPath("Zone", true)->setActive(true);
    step(2);
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(events[3], "enter Zone<-Hull");
}

}  // namespace
}  // namespace bl::test
