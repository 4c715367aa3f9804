/*
 * Drives the player bus into the gate, barriers and final spot of a parking level and checks what
 * happens on which frame. A test starts a level, skips the intro, enters a zone by name and steps
 * frames, usually to one frame before a change and then one more. The timed tests run at 60 and at
 * 30 frames per second, the others at the fixture's default rate. Lives are a static value shared
 * by the zones, so they outlast a scene and are set again by starting a level.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "monetization/GameAnalytics.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "route/parkinglevelenable.h"
#include "route/parkingtrigger.h"
#include "shell/SaveKeys.h"
#include "tests/route/CourseFixture.h"

namespace bl::test {
namespace {

constexpr int kParking = 1;

class ParkingTest : public CourseFixture {
  protected:
    // The level as the player gets it: after the intro.
    void start(int level = 0) {
        // The intro is turned into frames at the current rate, so a test that wants another rate
        // has to set it before this call.
        startLevel(kParking, level);
        frames(framesIn(destroyme::kIntroSeconds));
    }
    std::string zonePath(const std::string& zone) { return "ParkingLevel/" + zone; }
    GameObject& zone(const std::string& name) { return object(zonePath(name)); }
    void enterZone(const std::string& name) { enter(zonePath(name)); }
    std::vector<bool> icons() { return activeSelf(dm().life); }
    // Gives the clip last set on the effects source, whether or not it is still sounding, so
    // something must have been played first.
    std::string playing() { return sound().sfxSource->clip()->name(); }
    bool fadingShown() { return dm().fading->activeSelf(); }
    // Null before a barrier is hit and again once the effect is gone, so callers look it up afresh
    // after stepping frames.
    GameObject* effectOn(const std::string& name) { return zone(name).findChild("Cam(Clone)"); }
    long completes() const { return eventCount(GameAnalytics::kGameLevelComplete); }
    long fails() const { return eventCount(GameAnalytics::kGameLevelFail); }
    // A barrier hit run to its end (the life is taken two seconds after the touch).
    void hit(int barrier) {
        enterZone("barrier" + std::to_string(barrier));
        frames(framesIn(2.0));
    }
};

// Timings are checked frame by frame at both rates the game runs at.
class ParkingTimingTest : public ParkingTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ParkingTest::SetUp();
        // Set after the base SetUp and before a test calls start, so the intro already runs at the
        // chosen rate.
        setFps(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Fps, ParkingTimingTest, ::testing::Values(60, 30));

TEST_P(ParkingTimingTest, FourBarrierHitsWarnThreeTwoOneZeroAndTheFourthFailsAfterTwoAndAHalf) {
    struct Hit {
        const char* warning;
        int lifeAfter;
        std::vector<bool> iconsAfter;
    };
    // The clip number is the lives left at the touch, before the loss: the first hit plays
    // warning3 and leaves 2. The fourth finds 0 lives and leaves 0.
    const Hit hits[] = {
        {"warning3", 2, {true, true, false}},
        {"warning2", 1, {true, false, false}},
        {"warning1", 0, {false, false, false}},
        {"warning0", 0, {false, false, false}},
    };
    start();
    ASSERT_EQ(parkingtrigger::life, 3);
    ASSERT_EQ(icons(), (std::vector<bool>{true, true, true}));
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE("hit " + std::to_string(n + 1));
        const Hit& h = hits[n];
        const int before = parkingtrigger::life;
        enterZone("barrier" + std::to_string(n));
        EXPECT_EQ(playing(), h.warning);
        // At 60 fps this is 119 frames and at 30 fps 59, so the life must still be there one frame
        // before the two seconds are up and gone on the next.
        frames(framesIn(2.0) - 1);
        EXPECT_EQ(parkingtrigger::life, before);
        frames(1);
        EXPECT_EQ(parkingtrigger::life, h.lifeAfter);
        EXPECT_EQ(icons(), h.iconsAfter);
        EXPECT_FALSE(fadingShown());
        EXPECT_EQ(fails(), 0);
    }
    // Reaching zero lives does not fail the level; the fourth hit does, half a second after its
    // two-second sequence, which makes 2.5 seconds from the touch.
    frames(framesIn(0.5) - 1);
    EXPECT_EQ(fails(), 0);
    EXPECT_TRUE(present("ParkingLevel"));
    frames(1);
    EXPECT_EQ(fails(), 1);
    EXPECT_TRUE(gps().gameplaypanels[1]->activeSelf());
    for (const char* gone : {"bus1(Clone)", "RCCCamera", "ParkingLevel"})
        EXPECT_FALSE(present(gone)) << gone;
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_P(ParkingTimingTest, ABarrierHitFreezesTheBusForASecondThenTurnsSolidAndTakesALifeAtTwo) {
    start();
    const GameObject& z = zone("barrier1");
    auto& box = *z.getComponent<BoxCollider>();
    enterZone("barrier1");
    EXPECT_TRUE(fadingShown());
    EXPECT_EQ(z.tag(), "Untagged");
    EXPECT_TRUE(frozen());
    GameObject* effect = effectOn("barrier1");
    ASSERT_NE(effect, nullptr) << "the collision effect sits under the barrier";
    // The effect takes the barrier's position but not its 30 degree heading. The dot product with
    // the identity rotation is 1 when the two agree.
    EXPECT_LT(glm::distance(effect->transform().position(), z.transform().position()), 1e-4f);
    EXPECT_GT(glm::dot(effect->transform().rotation(), glm::quat(1, 0, 0, 0)), 0.9999f)
        << "no rotation, whatever the barrier's heading";

    frames(framesIn(1.0) - 1);
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(box.isTrigger());
    frames(1);
    EXPECT_FALSE(frozen());
    // The bus is released on the same frame as the collider turns solid, while the fade and the
    // effect stay for another second.
    EXPECT_FALSE(box.isTrigger()) << "solid from the first second on";
    EXPECT_TRUE(fadingShown());
    EXPECT_NE(effectOn("barrier1"), nullptr);

    frames(framesIn(1.0) - 1);
    EXPECT_TRUE(fadingShown());
    EXPECT_EQ(parkingtrigger::life, 3);
    frames(1);
    EXPECT_FALSE(fadingShown());
    // The tag goes from "barrier" to "Untagged" at the touch and to "Cam" at the end, so it never
    // becomes a live barrier again in this run.
    EXPECT_EQ(z.tag(), "Cam");
    EXPECT_EQ(effectOn("barrier1"), nullptr);
    EXPECT_EQ(parkingtrigger::life, 2);
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_P(ParkingTimingTest, TheSameBarrierTouchedTwiceCostsOneLife) {
    // The times cover the same frame, the frozen second, the solid second and a touch after the
    // sequence has ended. Four more seconds leave room for a second sequence to show itself, even
    // one begun by the last touch.
    for (double again : {0.0, 0.5, 1.5, 3.0}) {
        SCOPED_TRACE("second touch after " + std::to_string(again) + " s");
        start();
        enterZone("barrier0");
        frames(framesIn(again));
        enterZone("barrier0");
        frames(framesIn(4.0));
        EXPECT_EQ(parkingtrigger::life, 2);
        // The clip at index 3 belongs to a hit with three lives; index 2 would mean that a second
        // hit was counted.
        EXPECT_EQ(audio->count(sound().parkingindiction[3]), 1);
        EXPECT_EQ(audio->count(sound().parkingindiction[2]), 0);
        EXPECT_FALSE(fadingShown());
        EXPECT_FALSE(frozen());
        EXPECT_EQ(zone("barrier0").tag(), "Cam");
        // Start calls are counted over the whole test, so they are cleared before the next round
        // expects exactly one.
        audio->started.clear();
    }
}

TEST_P(ParkingTimingTest, TheGateLeavesTheBusDrivableForASecondThenHoldsItForTwoThenGoes) {
    start();
    auto& arm = *zone("gatearm").getComponent<Animator>();
    const glm::vec3 at = playerBus().transform().position();
    enterZone("gate");
    // The bus can drive on for the first second. The hold begins with the arm's animator, and the
    // gate object goes two seconds later, three after the entry.
    frames(framesIn(1.0) - 1);
    EXPECT_TRUE(drivable());
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(arm.enabled());
    frames(1);
    EXPECT_FALSE(drivable());
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(arm.enabled());
    frames(framesIn(2.0) - 1);
    EXPECT_FALSE(drivable());
    EXPECT_TRUE(zone("gate").activeSelf());
    // Unlike a barrier, the gate keeps its tag while its sequence runs, so a second entry is
    // accepted.
    EXPECT_EQ(zone("gate").tag(), "opengate");
    frames(1);
    EXPECT_TRUE(drivable());
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(zone("gate").activeSelf());
    // Only the fall of a bus with no ground under it: the gate never moves it across.
    const glm::vec3 now = playerBus().transform().position();
    // Height is left out of the distance, because the bus may fall during these three seconds.
    EXPECT_LT(glm::distance(glm::vec2(now.x, now.z), glm::vec2(at.x, at.z)), 0.5f);
}

TEST_P(ParkingTimingTest, TheGateEnteredTwiceRunsTwoSequencesUntilItGoesAndLeavesTheBusFree) {
    for (double again : {0.5, 1.5, 2.5}) {
        SCOPED_TRACE("second entry after " + std::to_string(again) + " s");
        start();
        auto& gate = *zone("gate").getComponent<parkingtrigger>();
        enterZone("gate");
        frames(framesIn(again));
        enterZone("gate");
        EXPECT_EQ(engine->routines().runningCount(gate), 2u);
        // Ends exactly three seconds after the first entry, when the first sequence switches the
        // gate off and the second stops with it. Entered again at 2.5 s, the gate would have held
        // the bus at 3.5 s, but that step is never reached.
        frames(framesIn(3.0 - again));
        EXPECT_FALSE(zone("gate").activeSelf());
        EXPECT_EQ(engine->routines().runningCount(gate), 0u);
        frames(framesIn(3.0));
        EXPECT_TRUE(drivable()) << "no second hold after the gate went";
        EXPECT_FALSE(frozen());
    }
}

TEST_P(ParkingTimingTest, TheSpotParksTheBusAndCompletesSixAndAHalfSecondsLaterWhateverTheLives) {
    for (int lost : {0, 3}) {
        SCOPED_TRACE(std::to_string(lost) + " lives lost");
        // Progress and coins carry over between rounds, so they are reset to make the later checks
        // for 1 and 100 mean one completion.
        prefs.setInt(SaveKeys::unlockedLevels(kParking), 0);
        prefs.setInt("coin", 0);
        start();
        // Three hits use up the lives without failing, since a failure takes a fourth hit. The
        // spot must then complete the level with none left.
        for (int i = 0; i < lost; ++i) hit(i);
        const long before = completes();
        GameObject& spot = zone("spot");
        enterZone("spot");
        EXPECT_EQ(spot.tag(), "Untagged");
        EXPECT_FALSE(spot.getComponent<MeshRenderer>()->enabled());
        EXPECT_FALSE(spot.findChild("plane colou f")->activeSelf());
        EXPECT_FALSE(dm().controlbutton->activeSelf());
        EXPECT_EQ(playing(), "ending");
        EXPECT_TRUE(busChild("Confetti").activeSelf());
        EXPECT_LT(glm::distance(playerBus().transform().position(), spot.transform().position()),
                  1e-3f);
        // The absolute value is needed because a quaternion and its negative describe the same
        // rotation.
        EXPECT_GT(
            std::abs(glm::dot(playerBus().transform().rotation(), spot.transform().rotation())),
            0.9999f);
        EXPECT_FALSE(drivable());
        EXPECT_TRUE(frozen());

        frames(framesIn(0.5) - 1);
        EXPECT_TRUE(frozen());
        EXPECT_FALSE(busChild("Camerawash").activeSelf());
        frames(1);
        // Frozen and drivable are separate states: after half a second the body moves freely again
        // while the player's control remains off.
        EXPECT_FALSE(frozen());
        EXPECT_FALSE(drivable()) << "control stays off";
        EXPECT_TRUE(busChild("Camerawash").activeSelf());

        // Half a second plus six makes 6.5 seconds from the entry. The count is compared with the
        // one taken before, because the second round starts with an event already recorded.
        frames(framesIn(6.0) - 1);
        EXPECT_EQ(completes(), before);
        frames(1);
        EXPECT_EQ(completes(), before + 1);
        EXPECT_TRUE(gps().gameplaypanels[0]->activeSelf());
        EXPECT_FALSE(busChild("Camerawash").activeSelf());
        for (const char* gone : {"bus1(Clone)", "RCCCamera", "ParkingLevel"})
            EXPECT_FALSE(present(gone)) << gone;
        EXPECT_EQ(prefs.getInt(SaveKeys::unlockedLevels(kParking)), 1);
        EXPECT_EQ(prefs.getInt("coin"), 100);
        EXPECT_EQ(fails(), 0);
        EXPECT_EQ(engine->log().errorCount(), 0u);
    }
}

// ---- rules without timing ---------------------------------------------------------------

TEST_F(ParkingTest, OtherBodiesAreIgnoredByEveryKindOfZone) {
    start();
    GameObject& cone = engine->createObject("cone");
    auto& box = cone.addComponent<BoxCollider>(glm::vec3(1.0f));
    for (const char* z : {"gate", "barrier2", "spot"}) enterWith(zonePath(z), box);
    // Eight seconds is longer than the 6.5 of the spot, the longest sequence here, so a wrongly
    // started one would have shown its effect.
    frames(framesIn(8.0));
    EXPECT_EQ(parkingtrigger::life, 3);
    EXPECT_TRUE(drivable());
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(fadingShown());
    EXPECT_TRUE(zone("gate").activeSelf());
    EXPECT_EQ(zone("barrier2").tag(), "barrier");
    EXPECT_EQ(zone("spot").tag(), "Complete");
    EXPECT_EQ(completes() + fails(), 0);
}

TEST_F(ParkingTest, TheBusDrivenIntoABarrierIsSeenThroughItsChassisAndLosesOneLife) {
    start();
    // Here the physics has to notice the overlap itself, unlike in tests that report the entry
    // directly. Zones lie 40 m apart, so one barrier is touched.
    playerBus().transform().setPosition(zone("barrier2").transform().position());
    frames(3);
    EXPECT_TRUE(fadingShown());
    EXPECT_EQ(zone("barrier2").tag(), "Untagged");
    frames(framesIn(4.0));
    EXPECT_EQ(parkingtrigger::life, 2);
    EXPECT_EQ(zone("barrier2").tag(), "Cam");
    EXPECT_EQ(audio->count(sound().parkingindiction[3]), 1);
}

TEST_F(ParkingTest, ABusWithoutConfettiOrWashCameraStillCompletesAtTheSpot) {
    start();
    engine->destroy(busChild("Confetti"));
    engine->destroy(busChild("Camerawash"));
    // One frame passes so that the children are gone before the spot's sequence looks for them.
    frames(1);
    enterZone("spot");
    frames(framesIn(6.5));
    EXPECT_EQ(completes(), 1);
    EXPECT_FALSE(present("ParkingLevel"));
    EXPECT_TRUE(loggedError("has no child 'Confetti'"));
    EXPECT_TRUE(loggedError("has no child 'Camerawash'"));
}

TEST_F(ParkingTest, LivesAreThreeAgainWhenAnyParkingZoneBecomesActive) {
    // A leftover value from an earlier level is imitated here; starting the level must replace it.
    parkingtrigger::life = 0;
    start();
    EXPECT_EQ(parkingtrigger::life, 3);
    hit(0);
    hit(1);
    ASSERT_EQ(parkingtrigger::life, 1);
    // Switching a zone off leaves the lives alone. Switching it back on resets them for the whole
    // level, from 1 to 3.
    zone("barrier3").setActive(false);
    EXPECT_EQ(parkingtrigger::life, 1);
    zone("barrier3").setActive(true);
    EXPECT_EQ(parkingtrigger::life, 3);
    EXPECT_EQ(SoundManager::parkingLives, 3) << "the warning clips follow the same value";
    parkingtrigger::life = 2;
    // Constructing the engine is enough for the reset; no scene is loaded into it.
    Engine next;
    EXPECT_EQ(parkingtrigger::life, 3) << "a new engine starts with three lives";
}

TEST_F(ParkingTest, TheSelectedCourseAloneIsShownAndAnUnknownOneIsAnErrorLine) {
    // Level 3 is one past the three courses and must come last, because the log is kept between
    // rounds and the earlier ones expect no such error in it.
    for (int level : {0, 1, 2, 3}) {
        SCOPED_TRACE("parking level " + std::to_string(level));
        start(level);
        const auto& courses = object("ParkingCourses").getComponent<parkinglevelenable>()->level;
        std::vector<bool> shown(kCourses, false);
        if (level < kCourses) shown[level] = true;
        EXPECT_EQ(activeSelf(courses), shown);
        EXPECT_EQ(loggedError("index 3 is outside level (3 entries)"), level == 3);
    }
}

TEST_F(ParkingTest, AMissingEffectOrGateArmIsAnErrorLineAndTheSequenceGoesOn) {
    start();
    engine->destroy(*zone("gatearm").getComponent<Animator>());
    // From here on, creating the collision effect throws. The error has to be logged without
    // ending the barrier's sequence, which still has the bus to release, the fade to hide and a
    // life to take.
    engine->registerPrefab("Cam", [](GameObject&) { throw std::runtime_error("no effect"); });
    frames(1);
    enterZone("gate");
    frames(framesIn(3.0));
    EXPECT_TRUE(loggedError("has no animator"));
    EXPECT_TRUE(drivable());
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(zone("gate").activeSelf());
    hit(0);
    EXPECT_TRUE(loggedError("no effect"));
    EXPECT_EQ(parkingtrigger::life, 2);
    EXPECT_FALSE(fadingShown());
    EXPECT_FALSE(frozen());
}

}  // namespace
}  // namespace bl::test
