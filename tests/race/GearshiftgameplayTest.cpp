/*
 * Drives the race controller through whole races on a simulated engine and checks what the player
 * would see and be paid. A test writes its preferences, loads the race through the fixture, calls
 * the controller's handlers or lets frames pass, then reads object states, labels and preferences
 * back. Preferences, the random source and the time scale belong to the engine side rather than
 * the scene, so a test that starts several races sets them again before each one. Timing counts
 * from the race's first frame, which startRace has already run when it returns.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DrivingPedal.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "shell/SaveKeys.h"
#include "shell/SceneTable.h"
#include "tests/race/RaceFixture.h"

namespace bl::test {

namespace {

bool kinematic(GameObject& racer) {
    return racer.getComponent<Rigidbody>()->isKinematic();
}

}  // namespace

class GearshiftgameplayTest : public RaceFixture {
  protected:
    bool pressed() { return race().RACEBUTTON->getComponent<DrivingPedal>()->pressing; }
    // True once the introduction is fully over: gas held, both buses under physics, camera and
    // controls on, cinematic off. It looks at cineitems[0] only, which fits its callers because
    // they race on level 0.
    bool released() {
        return pressed() && !kinematic(player()) && !kinematic(rival()) &&
               race().camera->activeSelf() && race().controlbutton->activeSelf() &&
               !race().cineitems[0]->activeSelf();
    }
};

TEST_F(GearshiftgameplayTest, SetUpPlacesBothRacersAndHoldsThemForTheIntroduction) {
    // Level 1 and bus 1, so that a controller which ignores the preferences and takes index 0
    // fails.
    startRace(1, 1);
    EXPECT_TRUE(player().activeSelf());
    EXPECT_EQ(player().name(), "bus1");
    EXPECT_TRUE(rival().activeSelf());
    EXPECT_EQ(player().transform().position(),
              race().PlayerStartposition[1]->transform().position());
    EXPECT_EQ(rival().transform().position(), race().EnemyStartPosition[1]->transform().position());
    EXPECT_TRUE(race().level[1]->activeSelf());
    // The fixture puts the start marker at z = 0 and the end marker at z = kTrackLength, so the
    // distance is their difference.
    EXPECT_FLOAT_EQ(race().totalDistance, kTrackLength);
    EXPECT_TRUE(kinematic(player()));
    EXPECT_TRUE(kinematic(rival()));
    EXPECT_FALSE(race().camera->activeSelf());
    EXPECT_FALSE(race().controlbutton->activeSelf());
    EXPECT_FALSE(race().cutscenebutton->activeSelf());
    EXPECT_TRUE(race().cineitems[1]->activeSelf());
    EXPECT_EQ(race().camera->getComponent<VehicleCamera>()->mode, VehicleCamera::Mode::Wheel);
    // Exactly one image of each row may be on, the one of the chosen level.
    for (int i = 0; i < kLevels; ++i) {
        EXPECT_EQ(race().startdestinationimage[i]->gameObject().activeSelf(), i == 1);
        EXPECT_EQ(race().enddestinationimage[i]->gameObject().activeSelf(), i == 1);
    }
}

// The objective at 3 s and the release at 12 s land on the same frame at either frame rate.
class IntroTimeline : public GearshiftgameplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(IntroTimeline, ObjectiveAtThreeSecondsReleaseAtTwelve) {
    const int fps = GetParam();
    const double dt = 1.0 / fps;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    };
    prefs.setInt(SaveKeys::kMode, SaveKeys::kRaceMode);
    prefs.setInt(SaveKeys::selectedLevel(SaveKeys::kRaceMode), 0);
    engine->loadSceneAsync(SceneTable::kRace);
    frames(1);  // the first frame of the race scene
    // Frame 1 has passed, so at 60 fps this ends on frame 180 with the text still empty, and frame
    // 181 shows it. At 30 fps the same edge is between frames 90 and 91.
    frames(3 * fps - 1);
    EXPECT_EQ(text("Canvas/objectivetext2"), "");
    frames(1);
    EXPECT_EQ(text("Canvas/objectivetext2"), "LETS WIN THE RACE");
    EXPECT_EQ(race().objectivetext2->color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(text("Canvas/objectivetext1"), "B");  // typing "Beat the red bus" has begun
    // At 60 fps this goes from frame 181 to 720, still held; frame 721 releases. At 30 fps it is
    // 360 and 361.
    frames(9 * fps - 1);
    EXPECT_FALSE(pressed());
    EXPECT_TRUE(kinematic(player()));
    frames(1);
    EXPECT_TRUE(released());
    EXPECT_TRUE(race().parentprogress->activeSelf());
    EXPECT_EQ(race().camera->getComponent<VehicleCamera>()->target.get(),
              player().getComponent<VehicleController>());
    // Sixteen letters at 0.1 s each take about two seconds, so the typing is long done by the
    // release.
    EXPECT_EQ(text("Canvas/objectivetext1"), "Beat the red bus");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, IntroTimeline, ::testing::Values(60, 30));

TEST_F(GearshiftgameplayTest, LetsstartReleasesWithoutBarsAndTheTwelveSecondCallStillShowsThem) {
    startRace(0);
    // Releases the buses ahead of time but leaves the introduction's timed call pending, which is
    // why the bars appear only later.
    race().letsstart();
    EXPECT_TRUE(released());
    EXPECT_FALSE(race().parentprogress->activeSelf());
    runSeconds(12.0);
    EXPECT_TRUE(race().parentprogress->activeSelf());
}

TEST_F(GearshiftgameplayTest, LeaderLabelsAndBarsFollowTheBuses) {
    startRace(0);
    struct Case {
        float playerZ, rivalZ;
        const char *label, *label1;
    };
    // The last case is a tie: at 30 and 30 the player counts as the leader, so the labels are
    // those of the first case.
    for (const Case& c : {Case{50.0f, 20.0f, "B", "A"}, Case{20.0f, 50.0f, "A", "B"},
                          Case{30.0f, 30.0f, "B", "A"}}) {
        // The buses are still kinematic from the introduction, so the step reads these positions
        // without physics moving them.
        player().transform().setPosition({0.0f, 1.0f, c.playerZ});
        rival().transform().setPosition({0.0f, 1.0f, c.rivalZ});
        step();
        EXPECT_EQ(race().displayText->text(), c.label) << c.playerZ << " " << c.rivalZ;
        EXPECT_EQ(race().displayText1->text(), c.label1);
        EXPECT_NEAR(race().sliderB->value(), c.playerZ / kTrackLength, 1e-4);
        EXPECT_NEAR(race().sliderA->value(), c.rivalZ / kTrackLength, 1e-4);
    }
}

TEST_F(GearshiftgameplayTest, PayoutOnlyForTheNewestRaceLevel) {
    struct Case {
        int level, newest, expectNewest, expectCoins;
    };
    // A win pays 100 coins times the level's number counted from one, and only when the level
    // equals the stored newest: level 1 with newest 1 gives 500 + 200 = 700 and newest 2.
    // Replaying level 0 with newest 2 leaves both values as they were.
    for (const Case& c : {Case{0, 0, 1, 600}, Case{1, 1, 2, 700}, Case{2, 2, 3, 800},
                          Case{0, 2, 2, 500}, Case{1, 2, 2, 500}}) {
        // Preferences outlive the scene, so the coins and the newest level are put back before
        // each race.
        prefs.setInt(SaveKeys::kCoin, 500);
        prefs.setInt("mode3level", c.newest);
        startRace(c.level);
        race().OnGameComplete();
        EXPECT_EQ(prefs.getInt("mode3level"), c.expectNewest) << c.level << " " << c.newest;
        EXPECT_EQ(prefs.getInt(SaveKeys::kCoin), c.expectCoins) << c.level << " " << c.newest;
        EXPECT_TRUE(loggedError(std::to_string(c.expectNewest)));
    }
    EXPECT_EQ(analytics().events().back().name, "Game_Level_Complete");
}

TEST_F(GearshiftgameplayTest, OutsideTheRaceModeTheWinPaysNothing) {
    prefs.setInt(SaveKeys::kCoin, 500);
    startRace(0);
    // Must come after startRace, which writes the race mode itself; the win has to go by the mode
    // at the moment of finishing.
    prefs.setInt(SaveKeys::kMode, 0);
    race().OnGameComplete();
    EXPECT_EQ(prefs.getInt("mode3level"), 0);
    EXPECT_EQ(prefs.getInt(SaveKeys::kCoin), 500);
}

TEST_F(GearshiftgameplayTest, NextLevelLoadsTheRaceAgainAndFromTheLastGoesHome) {
    startRace(1);
    race().OnNextLevel();
    EXPECT_TRUE(race().loadingpanel->activeSelf());
    EXPECT_EQ(prefs.getInt("selectlevelmode3"), 2);
    // The race scene is active before and after the reload, so only the load count shows that it
    // was loaded again.
    const auto loads = engine->sceneLoadCount();
    runSeconds(2.0);
    EXPECT_EQ(engine->activeSceneIndex(), SceneTable::kRace);
    EXPECT_GT(engine->sceneLoadCount(), loads);
    // Now on level 2, the last one: the stored selection stays at 2 and the main menu is loaded
    // instead.
    race().OnNextLevel();
    EXPECT_EQ(prefs.getInt("selectlevelmode3"), 2);
    runSeconds(2.0);
    EXPECT_EQ(engine->activeSceneIndex(), SceneTable::kMainMenu);
}

TEST_F(GearshiftgameplayTest, ASecondPressWhileLoadingLoadsOnce) {
    startRace(0);
    race().restartt();
    step(10);
    race().restartt();
    // Read after both presses but before the load happens; the four seconds that follow leave room
    // for a second load to show up if there were one.
    const auto loads = engine->sceneLoadCount();
    runSeconds(4.0);
    EXPECT_EQ(engine->sceneLoadCount(), loads + 1);
    EXPECT_EQ(engine->activeSceneIndex(), SceneTable::kRace);
}

TEST_F(GearshiftgameplayTest, PauseFreezesTheBusesAndResumeSetsFullSpeed) {
    startRace(0);
    race().letsstart();
    // An unusual scale tells the two handlers apart: pausing holds the buses by making them
    // kinematic and leaves 0.25 alone, while resuming sets 1.0 and doesn't restore the earlier
    // value.
    engine->time().setTimeScale(0.25);
    race().pauseing();
    EXPECT_TRUE(race().pause->activeSelf());
    EXPECT_TRUE(kinematic(player()));
    EXPECT_TRUE(kinematic(rival()));
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 0.25);
    race().rsume();
    EXPECT_FALSE(race().pause->activeSelf());
    EXPECT_FALSE(kinematic(player()));
    EXPECT_FALSE(kinematic(rival()));
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 1.0);
}

TEST_F(GearshiftgameplayTest, NitroPressesRunSideBySide) {
    startRace(0);
    race().letsstart();
    step(30);
    ParticleSystem& effect = *race().speedparticle[0];
    // With presses at 0 s and 1 s, the check at 2.05 s falls after the first routine's end, and
    // the one at 3.05 s shows that the effect stays off.
    race().nospress();
    EXPECT_TRUE(effect.isEmitting());
    runSeconds(1.0);
    race().nospress();
    runSeconds(1.05);
    // The first routine ended and stopped the effect while the second still waits.
    EXPECT_FALSE(effect.isEmitting());
    runSeconds(1.0);
    EXPECT_FALSE(effect.isEmitting());
}

TEST_F(GearshiftgameplayTest, SameSeedMeetsTheSameOpponent) {
    std::vector<int> first, again;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // The opponent is drawn while the race sets itself up, so the seed has to be in place
        // before startRace.
        engine->random().seed(seed);
        startRace(0);
        first.push_back(race().Oponentvehicleindex);
    }
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        engine->random().seed(seed);
        startRace(0);
        again.push_back(race().Oponentvehicleindex);
    }
    EXPECT_EQ(first, again);
    // Not always the same bus either.
    EXPECT_NE(std::count(first.begin(), first.end(), first[0]), 8);
}

}  // namespace bl::test
