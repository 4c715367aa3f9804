#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/VehicleController.h"
#include "shell/SaveKeys.h"
#include "tests/race/RaceFixture.h"

namespace bl::test {

class LevelcompleteTest : public RaceFixture {
  protected:
    void SetUp() override {
        RaceFixture::SetUp();
        prefs.setInt(SaveKeys::kCoin, 500);
        startRace(0);
    }
    GameObject& finish() { return object("Levels/level0/Complete"); }
    GameObject& car() { return object("Levels/level0/Car"); }
    bool carIsTrigger() { return car().getComponent<BoxCollider>()->isTrigger(); }
    bool kinematic(GameObject& racer) { return racer.getComponent<Rigidbody>()->isKinematic(); }
    VehicleController& drive(GameObject& racer) { return *racer.getComponent<VehicleController>(); }
    struct Frame {
        bool touching;
        float speed, height;
    };
    // Released on the ground, 12 m before the traffic car, facing it.
    void startDriving() {
        race().letsstart();
        teleport(player(), zoneAt("Car", 0) - glm::vec3(0.0f, 0.0f, 14.0f));
        player().getComponent<Rigidbody>()->setVelocity({0.0f, 0.0f, 0.0f});
        step(30);
    }
    // One frame with the gas held down.
    Frame throttle() {
        VehicleInputs in;
        in.throttle = 1.0f;
        drive(player()).setInputs(in);
        step();
        const Rigidbody& body = *player().getComponent<Rigidbody>();
        return {!carIsTrigger(), glm::length(body.velocity()), player().transform().position().y};
    }
    // Into a zone and out again, one physics step inside.
    void passThrough(GameObject& racer, const std::string& zone) {
        teleport(racer, zoneAt(zone, 0));
        step();
        teleport(racer, zoneAt(zone, 0) + glm::vec3(0.0f, 0.0f, 20.0f));
        step();
    }
};

TEST_F(LevelcompleteTest, PlayerFirstWinsOnceAndTheWinPanelFollowsAfterThreeSeconds) {
    teleport(player(), zoneAt("Complete", 0));
    step();
    EXPECT_EQ(finish().tag(), "Untagged");
    EXPECT_TRUE(kinematic(player()));
    EXPECT_TRUE(kinematic(rival()));
    EXPECT_EQ(prefs.getInt("mode3level"), 1);
    EXPECT_EQ(prefs.getInt(SaveKeys::kCoin), 600);
    EXPECT_TRUE(race().CONFETTIPARTICLE[0]->activeSelf());
    EXPECT_FALSE(race().completepanel->activeSelf());
    // The opponent arriving later changes nothing.
    teleport(rival(), zoneAt("Complete", 0));
    runSeconds(3.0);
    EXPECT_FALSE(race().CONFETTIPARTICLE[0]->activeSelf());
    EXPECT_TRUE(race().completepanel->activeSelf());
    EXPECT_TRUE(race().adspanel->activeSelf());
    EXPECT_FALSE(race().failpanel->activeSelf());
    EXPECT_EQ(prefs.getInt(SaveKeys::kCoin), 600);
}

TEST_F(LevelcompleteTest, OpponentFirstShowsTheLossAtOnceAndThePlayerLaterGetsNothing) {
    teleport(rival(), zoneAt("Complete", 0));
    step();
    EXPECT_TRUE(race().failpanel->activeSelf());
    EXPECT_TRUE(race().adspanel->activeSelf());
    EXPECT_EQ(finish().tag(), "Untagged");
    EXPECT_TRUE(kinematic(player()));
    teleport(player(), zoneAt("Complete", 0));
    runSeconds(4.0);
    EXPECT_FALSE(race().completepanel->activeSelf());
    EXPECT_EQ(prefs.getInt("mode3level"), 0);
    EXPECT_EQ(prefs.getInt(SaveKeys::kCoin), 500);
}

TEST_F(LevelcompleteTest, CheckpointIsTakenOnlyByThePlayer) {
    passThrough(rival(), "C");
    EXPECT_TRUE(object("Levels/level0/C").activeSelf());
    passThrough(player(), "C");
    EXPECT_FALSE(object("Levels/level0/C").activeSelf());
}

TEST_F(LevelcompleteTest, BoostsAddUpOverPickups) {
    levelcomplete& zones = zonesOf(player());
    const float before = drive(player()).maxspeed;
    zones.speed = {70};
    passThrough(player(), "A");
    EXPECT_FALSE(object("Levels/level0/A").activeSelf());
    object("Levels/level0/A").setActive(true);  // a second pickup on the same spot
    zones.speed = {20};
    passThrough(player(), "A");
    EXPECT_FLOAT_EQ(drive(player()).maxspeed, before + 90.0f);
    // The opponent takes no boosts.
    object("Levels/level0/A").setActive(true);
    const float rivalBefore = drive(rival()).maxspeed;
    passThrough(rival(), "A");
    EXPECT_FLOAT_EQ(drive(rival()).maxspeed, rivalBefore);
}

TEST_F(LevelcompleteTest, BoostPicksComeFromTheSeededSource) {
    auto picks = [&](std::uint32_t seed) {
        engine->random().seed(seed);
        const float before = drive(player()).maxspeed;
        for (int i = 0; i < 4; ++i) {
            object("Levels/level0/A").setActive(true);
            passThrough(player(), "A");
        }
        return drive(player()).maxspeed - before;
    };
    const float first = picks(7);
    EXPECT_FLOAT_EQ(picks(7), first);
}

TEST_F(LevelcompleteTest, OpponentMeetingACarShowsItsWarningUntilASecondAfterLeaving) {
    GameObject& warning = *car().findChild("warning");
    teleport(rival(), zoneAt("Car", 0));
    step();
    EXPECT_TRUE(warning.activeSelf());
    EXPECT_TRUE(carIsTrigger());  // the opponent passes through
    teleport(rival(), zoneAt("Car", 0) + glm::vec3(0.0f, 0.0f, 20.0f));
    step();
    runSeconds(0.9);
    EXPECT_TRUE(warning.activeSelf());
    runSeconds(0.2);
    EXPECT_FALSE(warning.activeSelf());
}

TEST_F(LevelcompleteTest, CarIsSolidWhileThePlayerTouchesItAndATriggerASecondAfter) {
    // The bus stands still (kinematic) during the introduction: a solid static car no longer
    // touches it, so the contact ends on the next step and the second starts counting.
    teleport(player(), zoneAt("Car", 0));
    step();
    EXPECT_FALSE(carIsTrigger());
    EXPECT_EQ(zonesOf(player()).solidContacts(), 1);
    step();
    EXPECT_EQ(zonesOf(player()).solidContacts(), 0);
    teleport(player(), zoneAt("Car", 0) + glm::vec3(0.0f, 0.0f, 30.0f));
    runSeconds(0.9);
    EXPECT_FALSE(carIsTrigger());
    runSeconds(0.2);
    EXPECT_TRUE(carIsTrigger());
}

// Driven into at speed or found deep inside it (a nitro burst covers more than a metre a step):
// when the car turns solid the push out must not throw the bus faster or higher than it came.
TEST_F(LevelcompleteTest, CarTurningSolidAroundTheDrivingBusDoesNotFlingIt) {
    for (const float depth : {0.0f, 3.0f, 7.0f}) {
        SCOPED_TRACE(depth);
        startRace(0);
        startDriving();
        teleport(player(), zoneAt("Car", 0) - glm::vec3(0.0f, 0.0f, 7.0f - depth));
        float fastest = 0.0f, highest = 0.0f;
        bool touched = false;
        for (int i = 0; i < 180; ++i) {
            const Frame f = throttle();
            touched = touched || f.touching;
            fastest = std::max(fastest, f.speed);
            highest = std::max(highest, f.height);
        }
        ASSERT_TRUE(touched);
        EXPECT_LT(fastest, 15.0f);  // m/s: no faster than the bus drives in three seconds
        // Never thrown up: deep inside, it is eased up onto the 4 m car's roof at most.
        EXPECT_LT(highest, 3.6f);
    }
}

TEST_F(LevelcompleteTest, SpeedEffectFollowsTheBusSpeedAfterEveryFrame) {
    race().letsstart();
    ParticleSystem& effect = *race().speedparticle[0];
    drive(rival()).maxspeed = 0.0f;
    step();
    EXPECT_FALSE(effect.isEmitting());
    drive(player()).maxspeed = 300.0f;
    drive(player()).setSpeed(200.0f);
    drive(rival()).setSpeed(200.0f);
    step();
    EXPECT_TRUE(effect.isEmitting());
}

}  // namespace bl::test
