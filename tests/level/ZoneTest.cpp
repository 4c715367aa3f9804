/*
 * Puts a body into a trigger zone of a started level and checks what the zone does to panels,
 * preferences, scene objects and traffic sets. A test calls startLevel, may then overwrite a
 * preference, sets the body down at the zone's position and steps the engine before it looks at
 * the outcome. The body is placed, not steered, so no result depends on a route.
 */
#include <gtest/gtest.h>

#include "level/traffic.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/level/LevelFixture.h"

namespace bl::test {
namespace {

class ZoneTest : public LevelFixture {
  protected:
    // Fetched on each call, not stored, because the traffic test starts a level for each of its
    // cases.
    GameObject& playerBus() { return *dm().bus[0]; }
    // The bus is put into the zone and physics reports the entry.
    void driveInto(const std::string& zone) {
        playerBus().transform().setPosition(object(zone).transform().position());
        step(3);
    }
    bool present(const char* name) { return engine->find(name) != nullptr; }
    std::vector<bool> trafficSets() {
        return activeSelf(object("zoneA").getComponent<traffic>()->traffics);
    }
};

TEST_F(ZoneTest, TheFinishZoneCompletesTheLevelAndRemovesTheBusCopyCameraAndGarage) {
    startLevel(0, 3);
    // The finish is expected to leave 4, one above this value.
    prefs.setInt("modelevel", 3);
    driveInto("Complete");
    EXPECT_TRUE(gps().gameplaypanels[0]->activeSelf());
    EXPECT_FALSE(gps().gameplaypanels[1]->activeSelf());
    EXPECT_EQ(prefs.getInt("modelevel"), 4);
    for (const char* gone : {"bus1(Clone)", "RCCCamera", "buslivegarage"})
        EXPECT_FALSE(present(gone)) << gone;
    EXPECT_TRUE(present("pakindoborder"));
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(ZoneTest, TheFailureZoneFailsTheLevelAndRemovesTheBorderInsteadOfTheGarage) {
    startLevel(1, 1);
    driveInto("Failed");
    EXPECT_TRUE(gps().gameplaypanels[1]->activeSelf());
    EXPECT_FALSE(gps().gameplaypanels[0]->activeSelf());
    for (const char* gone : {"bus1(Clone)", "RCCCamera", "pakindoborder"})
        EXPECT_FALSE(present(gone)) << gone;
    EXPECT_TRUE(present("buslivegarage"));
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(ZoneTest, AFinishZoneReachedTwiceWithTheNamedObjectsGonePaysOnce) {
    startLevel(0, 0);
    prefs.setInt("modelevel", 0);
    prefs.setInt("coin", 5);
    driveInto("Complete");
    // Leaving the zone and stepping ends the first contact, so the next driveInto is a new entry
    // and not a stay.
    playerBus().transform().setPosition({0.0f, 1.0f, -200.0f});
    step(3);
    driveInto("Complete");
    // The 5 coins set above plus a single payment of 100; the second arrival must leave the sum
    // alone.
    EXPECT_EQ(prefs.getInt("coin"), 105);
    EXPECT_EQ(prefs.getInt("modelevel"), 1);
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(ZoneTest, TrafficZonesShowTheirSetOnlyForThePlayerBus) {
    struct Case {
        const char* zone;
        bool player;
        std::vector<bool> sets;
    };
    const std::vector<Case> cases{
        {"zoneA", true, {true, false, false}}, {"zoneB", true, {false, true, false}},
        {"zoneC", true, {false, false, true}}, {"zoneD", true, {true, true, true}},
        {"zoneB", false, {true, true, true}},
    };
    // A fresh start per case keeps one zone's switching out of the next. The car in zoneB leaves
    // all three sets on, where the bus leaves just the middle one.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << (c.player ? " player" : " other body"));
        startLevel(0, 1);
        GameObject& body = c.player ? playerBus() : engine->createObject("car");
        // The car needs a body and a collider of its own to touch the zone; without them its case
        // would pass with nothing having entered.
        if (!c.player) {
            body.addComponent<Rigidbody>(1000.0f);
            body.addComponent<BoxCollider>(glm::vec3(2.0f));
        }
        body.transform().setPosition(object(c.zone).transform().position());
        step(3);
        EXPECT_EQ(trafficSets(), c.sets);
    }
}

TEST_F(ZoneTest, ACoinDrivenThroughDisappearsAndAddsNothing) {
    startLevel(0, 1);
    prefs.setInt("coin", 40);
    driveInto("coin");
    EXPECT_FALSE(object("coin").activeSelf());
    EXPECT_EQ(prefs.getInt("coin"), 40);
    EXPECT_FALSE(gps().gameplaypanels[0]->activeSelf());
}

TEST_F(ZoneTest, TrafficSetForTag) {
    EXPECT_EQ(traffic::setFor("A"), 0);
    EXPECT_EQ(traffic::setFor("B"), 1);
    EXPECT_EQ(traffic::setFor("C"), 2);
    // Tags are case-sensitive, and -1 is the answer for a tag without a set.
    EXPECT_EQ(traffic::setFor("a"), -1);
    EXPECT_EQ(traffic::setFor("Player"), -1);
}

}  // namespace
}  // namespace bl::test
