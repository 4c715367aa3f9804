/*
 * Plays the school mode's level and checks the two ways it can end: entering the eleventh
 * checkpoint, or entering the back-to-spot zone. The helpers start the level, send the bus into
 * zones by path and read back the camera, controls, sounds and completion events. The timing tests
 * run at two frame rates and stop one frame short of a change, then step onto it. The plain tests
 * cover counting, other modes, missing bus children and bodies other than the bus. The checkpoint
 * count is static on mode3trigger, so it outlives any one level or engine.
 */
#include <gtest/gtest.h>

#include "monetization/GameAnalytics.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "route/mode3levelenabling.h"
#include "route/mode3trigger.h"
#include "tests/route/CourseFixture.h"

namespace bl::test {
namespace {

constexpr int kSchool = 2;
// Two separate objects: the checkpoints hang under the clone, the back zone under the object
// without the suffix. Each ending removes one of them and leaves the other, so the names must not
// be swapped.
constexpr const char* kLesson = "schooldriving(Clone)";
constexpr const char* kBack = "schooldriving/back";

class SchoolTest : public CourseFixture {
  protected:
    // The level as the player gets it: after both start-ups.
    void start() {
        startLevel(kSchool, 0);
        // Skips the whole start-up, so the wash camera is down and the controls are shown before a
        // test enters its first zone. Without the wait, a raised camera would say nothing about an
        // ending.
        frames(framesIn(mode3levelenabling::kStartupSeconds));
    }
    // Indices start at zero: checkpoint(3) is "schooldriving(Clone)/w3", and the eleventh
    // checkpoint is w10.
    static std::string checkpoint(int i) { return std::string(kLesson) + "/w" + std::to_string(i); }
    void pass(int checkpoints) {
        for (int i = 0; i < checkpoints; ++i) enter(checkpoint(i));
    }
    // Names the clip set on the effects source. The clip is dereferenced unchecked, so call this
    // after a zone has set one.
    std::string playing() { return sound().sfxSource->clip()->name(); }
    long completes() const { return eventCount(GameAnalytics::kGameLevelComplete); }
    float distanceTo(const std::string& zone) {
        return glm::distance(playerBus().transform().position(),
                             object(zone).transform().position());
    }
    bool controlsShown() { return dm().controlbutton->activeSelf(); }
    bool washCamera() { return busChild("Camerawash").activeSelf(); }
};

class SchoolTimingTest : public SchoolTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        SchoolTest::SetUp();
        // The rate is set after the base set-up, and the tests then state their waits in seconds
        // through framesIn: half a second is 30 frames at 60 fps and 15 at 30 fps.
        setFps(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Fps, SchoolTimingTest, ::testing::Values(60, 30));

TEST_P(SchoolTimingTest, TheStartUpShowsTheWashCameraWithoutControlsForThirteenSeconds) {
    startLevel(kSchool, 0);
    EXPECT_FALSE(controlsShown());
    EXPECT_TRUE(dm().startuptext->activeSelf());
    EXPECT_TRUE(washCamera());
    frames(framesIn(12.5));
    EXPECT_TRUE(controlsShown()) << "the manager's own start-up ends at 12 s";
    EXPECT_TRUE(washCamera());
    // 12.5 s and 0.5 s make 13 s. At 60 fps this stops at frame 779, where the camera must still
    // be up, and the next step is frame 780, where it must be down.
    frames(framesIn(0.5) - 1);
    EXPECT_TRUE(washCamera());
    frames(1);
    EXPECT_FALSE(washCamera());
    EXPECT_FALSE(dm().startuptext->activeSelf());
    EXPECT_TRUE(controlsShown());
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_P(SchoolTimingTest,
       TenCheckpointsVanishAndTheEleventhCompletesFiveSecondsLaterWithoutControl) {
    for (int passed : {10, 11}) {
        SCOPED_TRACE(std::to_string(passed) + " checkpoints");
        start();
        // Both rounds run in one test, so completions are compared with a count taken after the
        // start instead of with zero.
        const long before = completes();
        pass(passed);
        // The second round expects 11, not 21, so this also proves that starting the level clears
        // the static count.
        EXPECT_EQ(mode3trigger::count, passed);
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(object(checkpoint(i)).activeSelf()) << i;
        if (passed == 10) {
            // Six seconds outlasts the five-second wait of a real completion, so a level that
            // wrongly finished at ten would be caught here.
            frames(framesIn(6.0));
            EXPECT_EQ(completes(), before);
            EXPECT_TRUE(controlsShown());
            EXPECT_TRUE(drivable());
            EXPECT_TRUE(present(kLesson));
            continue;
        }
        // Unlike the ten before it, the last checkpoint stays active. It loses its tag and its own
        // renderer is switched off, while its child marking remains.
        GameObject& last = object(checkpoint(10));
        EXPECT_TRUE(last.activeSelf());
        EXPECT_EQ(last.tag(), "Untagged");
        EXPECT_FALSE(last.getComponent<MeshRenderer>()->enabled());
        EXPECT_TRUE(last.findChild("plane colou f")->activeSelf()) << "its marking is left alone";
        EXPECT_EQ(playing(), "ending");
        EXPECT_TRUE(busChild("Confetti").activeSelf());
        EXPECT_FALSE(controlsShown());
        // The bus is on the zone's centre at once here, whereas the back zone moves it there half
        // a second after entry.
        EXPECT_LT(distanceTo(checkpoint(10)), 1e-3f);
        // Lost control and a frozen body are separate states: here the bus cannot be driven yet is
        // not frozen.
        EXPECT_FALSE(frozen());
        EXPECT_FALSE(drivable());
        EXPECT_TRUE(washCamera());
        frames(framesIn(5.0) - 1);
        EXPECT_EQ(completes(), before);
        EXPECT_FALSE(drivable()) << "no control for the five seconds";
        frames(1);
        EXPECT_EQ(completes(), before + 1);
        EXPECT_TRUE(gps().gameplaypanels[0]->activeSelf());
        EXPECT_FALSE(washCamera());
        for (const char* gone : {"bus1(Clone)", "RCCCamera", kLesson})
            EXPECT_FALSE(present(gone)) << gone;
        EXPECT_TRUE(present("schooldriving"));
        EXPECT_EQ(engine->log().errorCount(), 0u);
    }
}

TEST_P(SchoolTimingTest, BackToSpotCompletesAfterFiveSixTenthsWhateverTheCountWithControlBack) {
    // All three counts are below eleven, so the completion seen later can only come from the back
    // zone.
    for (int passed : {0, 5, 10}) {
        SCOPED_TRACE(std::to_string(passed) + " checkpoints before");
        start();
        pass(passed);
        const long before = completes();
        GameObject& spot = object(kBack);
        enter(kBack);
        EXPECT_EQ(spot.tag(), "Untagged");
        EXPECT_FALSE(spot.getComponent<MeshRenderer>()->enabled());
        EXPECT_FALSE(spot.findChild("plane colou f")->activeSelf());
        EXPECT_EQ(playing(), "ending");
        EXPECT_TRUE(busChild("Confetti").activeSelf());
        EXPECT_FALSE(controlsShown());
        // The waits are 0.5 s, 0.1 s and 5.0 s. At 60 fps that is 30, 6 and 300 frames: the bus is
        // placed and frozen at frame 30, released at 36, and the level completes at 336.
        frames(framesIn(0.5) - 1);
        EXPECT_GT(distanceTo(kBack), 1.0f);
        EXPECT_TRUE(drivable());
        frames(1);
        EXPECT_LT(distanceTo(kBack), 1e-3f);
        EXPECT_TRUE(frozen());
        EXPECT_FALSE(drivable());
        frames(framesIn(0.1) - 1);
        EXPECT_FALSE(drivable());
        frames(1);
        EXPECT_TRUE(drivable()) << "control is back after a tenth of a second";
        EXPECT_FALSE(frozen());
        EXPECT_FALSE(controlsShown()) << "while the on-screen controls stay hidden";
        EXPECT_TRUE(washCamera());
        frames(framesIn(5.0) - 1);
        EXPECT_EQ(completes(), before);
        frames(1);
        EXPECT_EQ(completes(), before + 1);
        EXPECT_FALSE(washCamera());
        EXPECT_TRUE(drivable());
        for (const char* gone : {"bus1(Clone)", "RCCCamera", "schooldriving"})
            EXPECT_FALSE(present(gone)) << gone;
        EXPECT_TRUE(present(kLesson));
        EXPECT_EQ(engine->log().errorCount(), 0u);
    }
}

// ---- rules without timing ---------------------------------------------------------------

TEST_F(SchoolTest, ACheckpointEnteredTwiceCountsOnce) {
    // With 0 no extra frame runs between the two entries; with 30 the first has had time to
    // settle. The count must be 1 either way.
    for (int apart : {0, 30}) {
        SCOPED_TRACE(std::to_string(apart) + " frames apart");
        start();
        enter(checkpoint(3));
        frames(apart);
        enter(checkpoint(3));
        EXPECT_EQ(mode3trigger::count, 1);
        EXPECT_FALSE(object(checkpoint(3)).activeSelf());
    }
}

TEST_F(SchoolTest, TheStartUpRunsOnlyInTheSchoolMode) {
    for (int mode : {0, 1, 3}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        startLevel(mode, 0);
        auto& startup = *object("SchoolStart").getComponent<mode3levelenabling>();
        EXPECT_EQ(engine->routines().runningCount(startup), 0u);
        // Ten seconds lies within the thirteen for which the school start-up keeps the camera up,
        // so a start-up that had wrongly begun would still be showing it.
        frames(framesIn(10.0));
        EXPECT_FALSE(washCamera());
    }
}

TEST_F(SchoolTest, TheCountIsZeroAgainWhenAnySchoolZoneBecomesActive) {
    start();
    pass(4);
    ASSERT_EQ(mode3trigger::count, 4);
    // Switching a zone off leaves the count alone; switching it on again clears it for the whole
    // lesson, not just for that zone.
    object(checkpoint(7)).setActive(false);
    EXPECT_EQ(mode3trigger::count, 4);
    object(checkpoint(7)).setActive(true);
    EXPECT_EQ(mode3trigger::count, 0);
    // The count is set by hand to a value no zone produced, then a new Engine must clear it, so
    // nothing leaks from one engine into the next.
    mode3trigger::count = 9;
    Engine next;
    EXPECT_EQ(mode3trigger::count, 0);
}

TEST_F(SchoolTest, ABusWithoutConfettiOrWashCameraStillFinishesBothWays) {
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "back to the spot" : "eleventh checkpoint");
        start();
        const long before = completes();
        // Both children are removed after the start-up, which uses the wash camera, and a frame
        // passes before the zone is entered.
        engine->destroy(busChild("Confetti"));
        engine->destroy(busChild("Camerawash"));
        frames(1);
        if (back) {
            enter(kBack);
        } else {
            pass(11);
        }
        // Six seconds covers both endings, 5.6 s for the back zone and 5.0 s for the eleventh
        // checkpoint.
        frames(framesIn(6.0));
        EXPECT_EQ(completes(), before + 1);
        EXPECT_TRUE(loggedError("has no child 'Confetti'"));
        EXPECT_TRUE(loggedError("has no child 'Camerawash'"));
    }
}

TEST_F(SchoolTest, OtherBodiesAreIgnored) {
    start();
    GameObject& cone = engine->createObject("cone");
    auto& box = cone.addComponent<BoxCollider>(glm::vec3(1.0f));
    enterWith(checkpoint(0), box);
    enterWith(kBack, box);
    // Longer than either ending takes, so a zone that had reacted to the cone would have completed
    // the level by now.
    frames(framesIn(7.0));
    EXPECT_EQ(mode3trigger::count, 0);
    EXPECT_TRUE(object(checkpoint(0)).activeSelf());
    EXPECT_EQ(object(kBack).tag(), "BackToSpot");
    EXPECT_TRUE(controlsShown());
    EXPECT_EQ(completes(), 0);
}

}  // namespace
}  // namespace bl::test
