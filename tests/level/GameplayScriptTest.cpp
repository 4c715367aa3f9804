/*
 * Checks the scene director returned by gps(): which objects it switches on for the saved mode and
 * level, what finishing a level writes to the saved values, and where the result buttons lead.
 * Tests store values in prefs, start a level, call the director's methods as a button would and
 * step frames until the loading bar brings in the next scene. Saved values and vehicle settings
 * carry over into that scene, but the director does not, so gps() must be asked again after a
 * load. Most counts are differences from a value read just before the call under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/os/OsServices.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "tests/level/LevelFixture.h"

namespace bl::test {
namespace {

class GameplayScriptTest : public LevelFixture {
  protected:
    // Used for stored levels, counters and coins at the very end of the int range, where adding
    // one more would overflow.
    static constexpr int kMaxInt = std::numeric_limits<int>::max();
    // Which entries of a list are active, as indices.
    static std::vector<int> on(const GameplayScript::Objects& objects) {
        std::vector<int> out;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Sorted by enum value so that the order in which banners appeared does not matter. Expected
    // lists must be written in that same order, TopLeft before BottomLeft.
    std::vector<AdPosition> banners() {
        std::vector<AdPosition> out;
        for (const auto& b : ads().visibleBanners()) out.push_back(b.position);
        std::sort(out.begin(), out.end());
        return out;
    }
    bool musicAt(float volume) {
        const AudioSource& music = *sound().musicSource;
        // The volume is compared exactly, so callers must pass the same float literal that is
        // expected in the source, such as 0.3f.
        return music.clip() == sound().gamePlaySound && music.isPlaying() &&
               music.volume() == volume;
    }
    // Runs the loading bar frame by frame and returns the texts it showed.
    std::vector<std::string> loadingTexts() {
        // Takes 101 steps and ends on the frame that shows 100%, with the old scene still active.
        // The caller needs one more step() to get the new scene.
        std::vector<std::string> out;
        for (int i = 0; i <= 100; ++i) {
            step();
            out.push_back(text("Canvas/loading/percentage_txt"));
        }
        return out;
    }
    static std::vector<std::string> zeroToHundred() {
        std::vector<std::string> out;
        for (int i = 0; i <= 100; ++i) out.push_back(std::to_string(i) + "%");
        return out;
    }
    void reachResults(int mode, int level, int counter, int coin) {
        startLevel(mode, level);
        // Counter and coins are written after the level has started, so finishing it has to work
        // from the values stored at that moment. Modes outside 0 to 3 get no counter.
        if (mode >= 0 && mode < 4) prefs.setInt(SaveKeys::unlockedLevels(mode), counter);
        prefs.setInt("coin", coin);
    }
};

TEST_F(GameplayScriptTest, TheSavedModeAndLevelChooseTheLevelRootSpawnMarkAndEnvironment) {
    struct Case {
        int mode, level;
        std::vector<std::vector<int>> roots;  // active level roots of modes 0 to 3
        std::vector<int> schoolSpawns, environments;
        bool bus;
    };
    // A mode that is not being played keeps its whole list of roots active. Only the list of the
    // chosen mode is reduced to a single entry.
    const std::vector<int> all0{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, all1{0, 1, 2},
        all2{0, 1, 2, 3, 4, 5}, all3{0, 1};
    // In mode 0 the environment depends on the level: 0 for levels 0 and 9, 1 for levels 2 and 5.
    // Modes 1, 2 and 3 use environments 2, 3 and 4, and only mode 2 marks a spawn, so mode 2 level
    // 3 gives root 3, spawn 3 and environment 3.
    const std::vector<Case> cases{
        {0, 2, {{2}, all1, all2, all3}, {}, {1}, true},
        {0, 0, {{0}, all1, all2, all3}, {}, {0}, true},
        {0, 5, {{5}, all1, all2, all3}, {}, {1}, true},
        {0, 9, {{9}, all1, all2, all3}, {}, {0}, true},
        {1, 1, {all0, {1}, all2, all3}, {}, {2}, true},
        {2, 3, {all0, all1, {3}, all3}, {3}, {3}, true},
        {3, 1, {all0, all1, all2, {1}}, {}, {4}, true},
        {4, 0, {all0, all1, all2, all3}, {}, {}, false},
        {7, 0, {all0, all1, all2, all3}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        // Without this, the "sorry" line of mode 4 would still be found in the pass for mode 7,
        // which must not log it.
        engine->log().clear();
        startLevel(c.mode, c.level);
        GameplayScript& g = gps();
        EXPECT_EQ(on(g.firstmodelevel), c.roots[0]);
        EXPECT_EQ(on(g.seconedmodelevel), c.roots[1]);
        EXPECT_EQ(on(g.thirdmodelevel), c.roots[2]);
        EXPECT_EQ(on(g.fourthmodelevel), c.roots[3]);
        EXPECT_EQ(on(g.position2), c.schoolSpawns);
        EXPECT_EQ(on(g.enviromet), c.environments);
        EXPECT_EQ(g.bus->activeSelf(), c.bus);
        EXPECT_EQ(logged("sorry"), c.mode == 4);
        EXPECT_TRUE(musicAt(0.3f)) << "the level music starts in every case";
        EXPECT_EQ(engine->log().errorCount(), 0u);
    }
}

TEST_F(GameplayScriptTest, RouteLevelTenActivatesNoBusOrEnvironmentAndAMissingRootIsAnErrorLine) {
    // The list has ten roots, so 9 is the last valid index. The roots are switched off before the
    // lookup fails, which leaves none of them on, while the music and the first frame still
    // follow.
    startLevel(0, 10);
    EXPECT_TRUE(loggedError("IndexError: index 10 is outside level roots (10 entries)"));
    EXPECT_TRUE(on(gps().firstmodelevel).empty()) << "the mode's roots are all put away first";
    EXPECT_TRUE(on(gps().enviromet).empty());
    EXPECT_FALSE(gps().bus->activeSelf());
    EXPECT_TRUE(musicAt(0.3f));
    EXPECT_EQ(gps().gameplaypanels[0]->activeSelf(), false) << "the first frame still ran";
}

TEST_F(GameplayScriptTest, TheFreeModeGetsItsOwnButtonResponseAndTheBusesWakeWithoutEngine) {
    VehicleSettings& s = VehiclePackage::of(*engine).settings();
    // Starts from a preset other than 0, so the check below shows that a level start really resets
    // it.
    s.behaviorPreset = 3;
    // The free mode goes first because the settings outlive the scene. Modes 0 and 2 must write 1
    // and 2 back over its 150 and 200, not merely leave the values alone.
    for (int mode : {4, 0, 2}) {
        SCOPED_TRACE(mode);
        startLevel(mode, 1);
        EXPECT_EQ(s.uiSensitivity, mode == 4 ? 150.0f : 1.0f);
        EXPECT_EQ(s.uiGravity, mode == 4 ? 200.0f : 2.0f);
        EXPECT_EQ(s.behaviorPreset, 0);
        EXPECT_FALSE(s.runEngineAtAwake);
    }
    EXPECT_FALSE(dm().bus[0]->getComponent<VehicleController>()->engineRunning);
}

TEST_F(GameplayScriptTest, FirstFrameSetsBannersEventDirectorAndHidesEveryResultPanel) {
    startLevel(0, 1);
    settle();
    EXPECT_EQ(banners(), std::vector<AdPosition>{AdPosition::TopLeft});
    EXPECT_EQ(analytics().count("Game_Play_Start"), 1u);
    EXPECT_EQ(on(gps().gameplaypanels), std::vector<int>{});
    // Kept for comparing addresses only. The next start replaces this director, so the pointer
    // must not be dereferenced afterwards.
    GameplayScript* first = &gps();
    startLevel(0, 1);  // a restart
    EXPECT_NE(&gps(), first) << "the new director replaces the one of the earlier load";
    EXPECT_EQ(on(gps().gameplaypanels), std::vector<int>{});
}

TEST_F(GameplayScriptTest, TheBoardValueShowsOneButtonSetOrLeavesBothAlone) {
    struct Case {
        int board;
        std::vector<int> boarding, unboarding;
    };
    // 0 shows the boarding pair and 1 the unboarding pair. With 2 neither pair is touched, and
    // both stay off as the scene has them.
    for (const Case& c : std::vector<Case>{{0, {0, 1}, {}}, {1, {}, {0, 1}}, {2, {}, {}}}) {
        SCOPED_TRACE(c.board);
        // The value must be stored before the start, since the buttons are chosen while the level
        // starts up.
        prefs.setInt("board", c.board);
        startLevel(0, 1);
        EXPECT_EQ(on(gps().boarding_button), c.boarding);
        EXPECT_EQ(on(gps().un_boarding_button), c.unboarding);
    }
}

TEST_F(GameplayScriptTest, CompletingTheNewestOpenLevelRaisesTheCounterAndPaysOnce) {
    struct Case {
        int mode, level, counter, coin;
        int counterAfter, coinAfter;
    };
    // The counter rises and coins are paid only when the level equals the counter, and the pay is
    // 100 times level plus one. Level 8 with counter 8 gives 9 and 1000 + 900 = 1900 coins, while
    // level 3 with counter 1 changes nothing because the two differ.
    const std::vector<Case> cases{
        {0, 8, 8, 1000, 9, 1900},
        {0, 0, 0, 0, 1, 100},
        {1, 2, 5, 0, 5, 0},
        {2, 5, 5, 50, 6, 650},
        {3, 1, 1, 7, 2, 207},
        {0, 3, 1, 10, 1, 10},
        // Stored values at the end of the int range stop there instead of wrapping round.
        {0, kMaxInt - 1, kMaxInt - 1, 5, kMaxInt, kMaxInt},
        {0, kMaxInt, kMaxInt, 5, kMaxInt, kMaxInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        reachResults(c.mode, c.level, c.counter, c.coin);
        // The first call moves the counter past the level, so the second finds no match and pays
        // nothing. At the top of the int range the counter cannot move and still matches, but the
        // coins are already at their limit.
        for (int twice = 0; twice < 2; ++twice) gps().OnGameComplete();
        EXPECT_EQ(prefs.getInt(SaveKeys::unlockedLevels(c.mode)), c.counterAfter);
        EXPECT_EQ(prefs.getInt("coin"), c.coinAfter);
        // Finishing a level leaves the selected level alone; moving on to the next one is the work
        // of OnNextLevel.
        EXPECT_EQ(prefs.getInt(SaveKeys::selectedLevel(c.mode)), c.level);
    }
}

TEST_F(GameplayScriptTest, CompleteShowsItsPanelOverTheIntroCameraWithoutControlsOrMinimap) {
    reachResults(0, 2, 2, 0);
    gps().OnGameComplete();
    settle();
    // Panel 0 is the one for a completed level and panel 1 the one for a failed level.
    EXPECT_EQ(on(gps().gameplaypanels), std::vector<int>{0});
    EXPECT_FALSE(gps().rcccanvas->activeSelf());
    EXPECT_TRUE(gps().cameragameplay->activeSelf());
    EXPECT_FALSE(dm().map->activeSelf());
    EXPECT_EQ(sound().levelFail_CompleteSource->clip(), sound().levelComplete);
    EXPECT_EQ(events().back(), "Game_Level_Complete");
    EXPECT_EQ(banners(), (std::vector<AdPosition>{AdPosition::TopLeft, AdPosition::BottomLeft}));
}

TEST_F(GameplayScriptTest, FailingShowsTheFailedPanelAndChangesNothingSaved) {
    // Level and counter are both 2, a pair that would raise the counter and pay if the level were
    // completed. Unchanged values therefore show that failing takes a different path.
    reachResults(1, 2, 2, 300);
    const auto before = prefs.getInt("mode1level");
    gps().OnGameFail();
    settle();
    EXPECT_EQ(on(gps().gameplaypanels), std::vector<int>{1});
    EXPECT_EQ(prefs.getInt("mode1level"), before);
    EXPECT_EQ(prefs.getInt("selectlevelmode1"), 2);
    EXPECT_EQ(prefs.getInt("coin"), 300);
    EXPECT_FALSE(gps().rcccanvas->activeSelf());
    EXPECT_TRUE(gps().cameragameplay->activeSelf());
    EXPECT_FALSE(dm().map->activeSelf());
    EXPECT_EQ(sound().levelFail_CompleteSource->clip(), sound().levelFailed);
    EXPECT_EQ(events().back(), "Game_Level_Fail");
    EXPECT_EQ(banners(), (std::vector<AdPosition>{AdPosition::TopLeft, AdPosition::BottomLeft}));
}

TEST_F(GameplayScriptTest, NextLevelRaisesTheLevelKeyAndReloadsTheGameplayScene) {
    reachResults(2, 3, 3, 0);
    gps().OnGameComplete();
    const long clicks = audio->count(sound().buttonClick);
    gps().OnNextLevel();
    EXPECT_EQ(prefs.getInt("selectlevelmode2"), 4);
    EXPECT_TRUE(gps().restart);
    EXPECT_TRUE(gps().loadingpanel->activeSelf());
    EXPECT_EQ(on(gps().gameplaypanels), std::vector<int>{});
    EXPECT_EQ(audio->count(sound().buttonClick), clicks + 1);
    // The text is checked on each frame of the bar, and the old scene is still in place when the
    // list is full.
    EXPECT_EQ(loadingTexts(), zeroToHundred());
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    // Read before the step that replaces the scene, and used below only to see that a different
    // director has taken over.
    GameplayScript* old = &gps();
    step();
    EXPECT_NE(&gps(), old);
    EXPECT_EQ(on(gps().thirdmodelevel), std::vector<int>{4}) << "the reload builds level 4";
}

TEST_F(GameplayScriptTest, NextLevelAfterTheLastLevelGoesHomeWithBothEventsAndTwoClicks) {
    struct Case {
        int mode, level;
    };
    // Level 5 of mode 2 and level 9 of mode 0 are the last entries of their lists. Level 7 of mode
    // 1 lies beyond its three roots, and mode 4 has no levels, so in each case there is nothing to
    // move on to.
    for (const Case& c : std::vector<Case>{{2, 5}, {0, 9}, {1, 7}, {4, 0}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        startLevel(c.mode, c.level);
        // Set to 0 so that a change is visible: mode 0 turns it into 1 on the way home, the other
        // modes leave it.
        prefs.setInt("board", 0);
        const long clicks = audio->count(sound().buttonClick);
        const std::size_t sent = events().size();
        gps().OnNextLevel();
        if (c.mode < 4) {
            EXPECT_EQ(prefs.getInt(SaveKeys::selectedLevel(c.mode)), c.level);
        }
        EXPECT_EQ(prefs.getInt("board"), c.mode == 0 ? 1 : 0);
        // Next level hands over to home, and each of the two plays its own click and sends its own
        // event.
        EXPECT_EQ(audio->count(sound().buttonClick), clicks + 2);
        const std::vector<std::string> all = events();
        EXPECT_EQ(std::vector<std::string>(all.begin() + sent, all.end()),
                  (std::vector<std::string>{"Game_Next_Level", "Game_Level_Home"}));
        EXPECT_TRUE(gps().home);
        EXPECT_FALSE(gps().restart);
        // 101 frames bring the bar to 100% with scene 2 still active; the menu arrives one frame
        // later.
        step(101);
        EXPECT_EQ(engine->activeSceneIndex(), 2);
        step();
        EXPECT_EQ(engine->activeSceneIndex(), 1);
    }
}

TEST_F(GameplayScriptTest, RestartRunsTheBarWithoutClickOrEventAndBuildsTheSameLevelAgain) {
    startLevel(1, 2);
    gps().OnGameFail();
    // Taken after the failure, so that the sound and event of failing do not count against the
    // restart.
    const long clicks = audio->count(sound().buttonClick);
    const std::size_t sent = events().size();
    gps().OnRestart();
    EXPECT_EQ(gps().slider->value(), 0.0f);
    EXPECT_EQ(sound().musicSource->clip(), sound().loading);
    EXPECT_EQ(loadingTexts(), zeroToHundred());
    EXPECT_EQ(audio->count(sound().buttonClick), clicks);
    EXPECT_EQ(events().size(), sent);
    step();
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    EXPECT_EQ(on(gps().seconedmodelevel), std::vector<int>{2});
    EXPECT_EQ(on(gps().gameplaypanels), std::vector<int>{});
}

TEST_F(GameplayScriptTest, AResultButtonPressedTwiceLoadsOneScene) {
    startLevel(0, 1);
    gps().OnGameComplete();
    gps().OnHome();
    step(3);
    gps().OnHome();
    // Long enough for a second bar to finish too, so a second load would show in the count. The
    // expected 2 are the level start and the menu.
    step(120);
    EXPECT_EQ(engine->sceneLoadCount(), 2u);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(analytics().count("Game_Level_Home"), 2u) << "each press still counts";
}

TEST_F(GameplayScriptTest, TheEditorSetNextFlagAlsoLeadsToTheMenu) {
    startLevel(0, 1);
    gps().next = true;
    // Sets the bar by hand instead of waiting for its frames. 99 must not leave the level, while
    // 100 requests the load that the following step carries out.
    gps().UpdateSlider(99.0f);
    step();
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    gps().UpdateSlider(100.0f);
    EXPECT_EQ(text("Canvas/loading/percentage_txt"), "100%");
    step();
    EXPECT_EQ(engine->activeSceneIndex(), 1);
}

TEST_F(GameplayScriptTest, AResultWithoutAnInLevelManagerStillShowsItsPanel) {
    startLevel(0, 1);
    engine->destroy(dm().gameObject());
    // Gives the engine a frame to finish removing the object, after which the shared reference is
    // empty.
    step();
    ASSERT_FALSE(destroyme::dm);
    gps().OnGameComplete();
    EXPECT_EQ(on(gps().gameplaypanels), std::vector<int>{0});
    // The log is not cleared, so the single error is the one caused by the absent manager, and the
    // level start added none. The panel has to appear in spite of it.
    EXPECT_EQ(engine->log().errorCount(), 1u);
}

TEST_F(GameplayScriptTest, OpeningALinkClicksFirst) {
    startLevel(0, 1);
    const long clicks = audio->count(sound().buttonClick);
    gps().toopenlink("https://example.org/more");
    EXPECT_EQ(audio->count(sound().buttonClick), clicks + 1);
    // OsServices keeps a list of opened links, so the last entry shows that the address was passed
    // on unchanged.
    EXPECT_EQ(engine->requireSystem<OsServices>().urls().opened().back(),
              "https://example.org/more");
}

}  // namespace
}  // namespace bl::test
