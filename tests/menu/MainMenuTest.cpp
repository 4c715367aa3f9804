/*
 * Runs the main menu scene in a headless engine and checks what a player's actions leave behind in
 * preferences, panels, texts, banners, audio and the garage camera. Preferences drive the starting
 * state, so tests write them before start() or atModes() loads the scene, and write them again
 * afterwards where the load itself would overwrite them. From there press() clicks buttons by
 * operation name, in the order a player would reach them, and the tests read the script's public
 * fields, the stored keys and the scene objects. Free helpers at the end judge the camera's place
 * in the hall and walk the focus rules to count reachable controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "menu/DragCamera.h"
#include "menu/MainmenuScript.h"
#include "monetization/AdsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/IndexError.h"
#include "platform/core/TypeName.h"
#include "platform/input/ControlBindings.h"
#include "platform/input/InputSystem.h"
#include "platform/os/OsServices.h"
#include "platform/render/Animator.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/GarageViews.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PendingScene.h"
#include "scenes/SplashScene.h"
#include "shell/SoundManager.h"
#include "tests/scenes/BusBounds.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

// Two kinds of lookup live here. object(), active() and text() record a failure for a missing
// object and let the test go on, while need() throws, for callers that use the result at once.
class MainMenuTest : public GameFixture {
  protected:
    void SetUp() override {
        engine->addSystem(std::make_unique<InputSystem>());
        engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
        engine->addSystem(std::make_unique<UiSystem>(*engine));
        // Scenes 2 and 7 are where a chosen level leads: 7 for mode 3 and 2 for the other modes.
        // One root object is enough, because the tests look just at which scene index is active.
        for (int index : {2, 7})
            engine->registerScene(index, "level", [](Scene& s) { s.createRoot("level"); });
    }
    // Loads the menu as scene 1 and hands back its script through the static pointer. Preferences
    // survive, so a second call plays the part of a later visit. The reference belongs to the
    // scene just loaded; take a new one after calling this again.
    MainmenuScript& start() {
        loadScene(MainMenuScene::build, 1);
        settle();
        return *MainmenuScript::mainmenu;
    }
    // Clicks the one clickable button bound to `op` with `arg`, as a player would.
    void press(const std::string& op, const std::string& arg = "") {
        // The && chain reaches ++clicked just for a clickable match, and the comparison with 1
        // lets the first match through to click(). Further matches raise the count without being
        // clicked, so an ambiguous operation shows up as 2 below.
        int clicked = 0;
        for (Button* b : engine->findObjectsOfType<Button>())
            if (b->operation() == op && b->argument() == arg && b->clickable() && ++clicked == 1)
                b->click();
        // ASSERT_EQ returns from this helper, not from the calling test, so after a wrong count
        // the step() below is skipped and the test carries on with its next line.
        ASSERT_EQ(clicked, 1) << op << " " << arg;
        step();
    }
    // A missing object fails the test with its path; the other tests still run.
    GameObject* object(const std::string& path) {
        // The second argument makes the lookup cover inactive objects as well. Hidden panels and
        // markers have to be found before a test can state that they are hidden.
        GameObject* o = engine->findPath(path, true);
        if (!o) ADD_FAILURE() << "no object at " << path;
        return o;
    }
    // For a call on what is at `path`: a missing object or component ends this test with the
    // path (the test framework reports the exception) instead of crashing the whole program.
    GameObject& need(const std::string& path) {
        GameObject* o = engine->findPath(path, true);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    // Goes through the plain need() first, so a missing object is reported as such and the
    // component message appears just when the object exists.
    template <class T>
    T& need(const std::string& path) {
        T* c = need(path).getComponent<T>();
        if (!c) throw std::runtime_error("no " + TypeName::of<T>() + " at " + path);
        return *c;
    }
    // Looks at the whole chain of parents, so an active button on a closed panel counts as
    // inactive. A missing object gives false but has already failed the test in object(), so a
    // mistyped path cannot satisfy an EXPECT_FALSE.
    bool active(const std::string& path) {
        GameObject* o = object(path);
        return o && o->activeInHierarchy();
    }
    // Returns an empty string when the object or its Text is missing. The `o && !t` test keeps
    // this to one failure: object() has already reported a missing object.
    std::string text(const std::string& path) {
        GameObject* o = object(path);
        const Text* t = o ? o->getComponent<Text>() : nullptr;
        if (o && !t) ADD_FAILURE() << "no text at " << path;
        return t ? t->text() : "";
    }
    // Reads each marker's own flag, not its state in the hierarchy, so the result is the same
    // whether or not the settings panel around the markers is open.
    std::vector<bool> shown(const MainmenuScript::Objects& markers) {
        std::vector<bool> out;
        for (const auto& m : markers) out.push_back(m->activeSelf());
        return out;
    }
    SoundManager& sound() { return *SoundManager::_SoundManager; }
    // A returning player with the starting bus, at the mode panel.
    MainmenuScript& atModes() {
        // With `firsttime` set the menu skips the daily reward and opens on its main panel, so no
        // press has to close it. The first-run grant is skipped too, which is why bus 0 is marked
        // as owned by hand: its select button is pressed below.
        prefs.setInt("firsttime", 1);
        prefs.setInt("bus0", 1);
        MainmenuScript& m = start();
        press("maintogarage");
        press("selectbus");
        return m;
    }
    // Sorted, so a comparison does not depend on the order in which the banners appeared. Expected
    // lists must be written in the enum's order, with TopLeft before BottomLeft.
    std::vector<AdPosition> bannerPositions() {
        std::vector<AdPosition> out;
        for (const auto& b : ads().visibleBanners()) out.push_back(b.position);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Two menu loads share one set of preferences. The first finds no `firsttime` key, pays the grant
// and opens the reward panel; the second finds the 1 written by the first and goes straight to the
// main panel.
TEST_F(MainMenuTest, FirstRunGrantsCoinsAndTheStartingBusOnceAndShowsTheDailyReward) {
    MainmenuScript& m = start();
    EXPECT_EQ(prefs.getInt("coin"), 500000);
    EXPECT_EQ(prefs.getInt("firsttime"), 1);
    EXPECT_EQ(prefs.getInt("bus0"), 1);
    EXPECT_EQ(prefs.getInt("bus1"), 0);
    EXPECT_TRUE(m.Daily_Reward->activeInHierarchy());
    EXPECT_TRUE(m.load->activeInHierarchy());
    EXPECT_FALSE(m.Mainmenu->activeInHierarchy());
    EXPECT_EQ(text("Canvas/Mainmenu/coinbox/coins"), "500000");
    press("closedailyreward");
    EXPECT_TRUE(m.Mainmenu->activeInHierarchy());

    MainmenuScript& again = start();
    EXPECT_EQ(prefs.getInt("coin"), 500000) << "nothing granted the second time";
    EXPECT_TRUE(again.Mainmenu->activeInHierarchy());
    EXPECT_FALSE(again.Daily_Reward->activeInHierarchy());
}

// The seeded values differ from what the load must write, so a key that is left alone fails its
// check: 9 has to become 8 in `modelevel`, 0 has to become 1 in `board`, and 3 has to become 0 in
// `specopen`.
TEST_F(MainMenuTest, EveryLoadRewritesTheCountersBoardAndGarageView) {
    prefs.setInt("modelevel", 9);
    prefs.setInt("mode1level", 1);
    prefs.setInt("board", 0);
    prefs.setInt("specopen", 3);
    start();
    EXPECT_EQ(prefs.getInt("modelevel"), 8);
    EXPECT_EQ(prefs.getInt("mode1level"), MainMenuScene::kParkingLevels);
    EXPECT_EQ(prefs.getInt("mode2level"), MainMenuScene::kSchoolLevels);
    EXPECT_EQ(prefs.getInt("mode3level"), MainMenuScene::kRaceLevels);
    EXPECT_EQ(prefs.getInt("board"), 1);
    EXPECT_EQ(prefs.getInt("specopen"), 0);
    EXPECT_FALSE(need("Canvas/Mainmenu/boarding").activeSelf());
    EXPECT_TRUE(need("Canvas/Mainmenu/unboarding").activeSelf());
    EXPECT_EQ(analytics().count("Game_In_MainMenu"), 1u);
}

TEST_F(MainMenuTest, StoredControllerChoiceAppliesAtStartAndAnUnknownOneIsAnErrorLineOnly) {
    // `control` picks the controller type and its marker, and `control2` picks the layout marker.
    // They are judged apart, so one bad value must not stop the other from taking effect.
    struct Case {
        int control, control2;
        MobileControllerType type;
        std::vector<bool> markers, layoutMarkers;
        const char* error;  // nullptr: none
    };
    // In the second row 5 is outside the three types, so no type marker lights and the type keeps
    // its earlier value, while layout 0 still applies. The third row is the reverse: type 1 gives
    // Gyro, and layout 2 is outside the two layouts.
    const std::vector<Case> cases{
        {2, 1, MobileControllerType::SteeringWheel, {false, false, true}, {false, true}, nullptr},
        {5,
         0,
         MobileControllerType::TouchButtons,
         {false, false, false},
         {true, false},
         "IndexError: index 5 is outside controller types (3 entries)"},
        {1,
         2,
         MobileControllerType::Gyro,
         {false, true, false},
         {false, false},
         "IndexError: index 2 is outside button layouts (2 entries)"},
    };
    for (const auto& c : cases) {
        prefs.setInt("control", c.control);
        prefs.setInt("control2", c.control2);
        prefs.setInt("specopen", 3);
        // The setting lives in the engine and outlasts a menu load. Without this reset the second
        // row would still see the SteeringWheel left by the first, where it expects TouchButtons
        // to remain untouched.
        VehiclePackage::of(*engine).settings().controllerType = MobileControllerType::TouchButtons;
        // The log keeps growing over the cases, so each one compares the count with its own
        // starting point.
        const std::size_t errorsBefore = engine->log().errorCount();
        MainmenuScript& m = start();
        EXPECT_EQ(VehiclePackage::of(*engine).settings().controllerType, c.type) << c.control;
        EXPECT_EQ(shown(m.control), c.markers) << c.control;
        EXPECT_EQ(shown(m.control1), c.layoutMarkers) << c.control2;
        EXPECT_EQ(prefs.getInt("control"), c.control) << "an unknown value stays stored";
        EXPECT_EQ(prefs.getInt("control2"), c.control2);
        EXPECT_EQ(prefs.getInt("specopen"), 0) << "the start-up goes on past a bad choice";
        EXPECT_EQ(engine->log().errorCount() - errorsBefore, c.error ? 1u : 0u) << c.control;
        if (c.error) {
            EXPECT_TRUE(loggedError(c.error)) << c.error;
        }
    }
}

// Valid choices go through the buttons, which exist for arguments 0 and 1. The values outside the
// range are passed straight to the script's methods.
TEST_F(MainMenuTest, TheLayoutButtonsChooseZeroOrOneAndTwoChangesNothing) {
    MainmenuScript& m = start();
    press("closedailyreward");
    press("tosetting");
    press("Control2", "1");
    EXPECT_EQ(prefs.getInt("control2"), 1);
    EXPECT_EQ(shown(m.control1), (std::vector<bool>{false, true}));
    press("Control2", "0");
    EXPECT_EQ(shown(m.control1), (std::vector<bool>{true, false}));
    // The exception has to come before the key or the markers are touched. The checks below
    // therefore still find choice 0, the last valid one, in both places.
    EXPECT_THROW(m.Control2(2), IndexError);
    EXPECT_THROW(m.Control(3), IndexError);
    EXPECT_EQ(prefs.getInt("control2"), 0);
    EXPECT_EQ(shown(m.control1), (std::vector<bool>{true, false}));
    EXPECT_EQ(sound().sfxSource->clip(), sound().buttonClick) << "the click comes first";
}

TEST_F(MainMenuTest, TheResolutionChoiceIsSavedAppliedAndShownNextTime) {
    // Gives one flag for each resolution button, in the order the engine returns them: 50 percent,
    // 75 percent, full.
    const auto marked = [this] {
        std::vector<bool> on;
        for (Button* b : engine->findObjectsOfType<Button>())
            if (b->operation() == "renderscale")
                on.push_back(b->gameObject().findChild("marker")->activeSelf());
        return on;
    };
    auto& render = *engine->system<RenderSystem>();
    start();
    press("closedailyreward");
    press("tosetting");
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true})) << "full by default";
    press("renderscale", "0");
    EXPECT_EQ(prefs.getInt("renderscale"), 50);
    EXPECT_EQ(render.renderScale(), 50);
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
    press("renderscale", "1");
    EXPECT_EQ(prefs.getInt("renderscale"), 75);
    EXPECT_EQ(render.renderScale(), 75);
    // Next time the menu opens it marks what the game draws at.
    render.setRenderScale(70);
    // The first start has stored `firsttime`, so this one opens on the main panel and there is no
    // daily reward to close before the settings.
    start();
    press("tosetting");
    // 70 is none of the choices. It lies 20 from 50, 5 from 75 and 30 from 100, so the middle
    // marker lights.
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false})) << "nearest to 70";
}

TEST_F(MainMenuTest, TheControlsPageShowsSavedBindingsRefusesMenuKeysAndLetsGoOfAChoice) {
    // The saved key must be in the preferences before install() so that the bindings can take it
    // up. It is stored as a lower-case "j" and shown on the page as "J".
    prefs.setString("keyhorn", "j");
    ControlBindings::install(*engine);
    auto& input = *engine->system<InputSystem>();
    auto& ui = *engine->system<UiSystem>();
    start();
    press("closedailyreward");
    press("tosetting");
    press("tocontrols");
    EXPECT_FALSE(active("Canvas/setting"));
    EXPECT_EQ(text("Canvas/controls/hornkey1/Text"), "J");
    EXPECT_EQ(text("Canvas/controls/gaspad/Text"), "none");
    press("bindcontrol", "gas.key1");
    EXPECT_EQ(text("Canvas/controls/message"), "Press a key for Gas (Escape or Start cancels)");
    // Remembered because Tab normally moves the focus. While a key is being chosen the press has
    // to be consumed by the page, so the same object must still have the focus afterwards.
    GameObject* focus = ui.focused();
    input.inject(InputEvent::keyDown(Key::Tab));
    step();
    EXPECT_EQ(text("Canvas/controls/message"), "Tab works the menus and cannot be bound");
    EXPECT_EQ(text("Canvas/controls/gaskey1/Text"), "...") << "still waiting";
    EXPECT_EQ(ui.focused(), focus) << "the Tab moved no focus";
    // A click elsewhere (on the title) gives the choice up.
    input.inject(InputEvent::pointerDown({880, 40}));
    input.inject(InputEvent::pointerUp({880, 40}));
    step();
    // The row goes back from "..." to the key that was bound before the choice began.
    EXPECT_EQ(text("Canvas/controls/gaskey1/Text"), "Up");
    // An empty grab means that key presses go to the menus again. A grab left behind would keep
    // swallowing them after the choice is over.
    EXPECT_EQ(ui.keyboardGrab(), nullptr);
    // Leaving the page in the middle of a choice ends it too.
    press("bindcontrol", "gas.pad");
    press("exitcontrols");
    EXPECT_TRUE(active("Canvas/setting"));
    EXPECT_EQ(ui.keyboardGrab(), nullptr);
    // A refused key, a click elsewhere and leaving the page are the three ways out tried here, and
    // none of them may write a binding.
    EXPECT_FALSE(prefs.hasKey("keygas")) << "nothing changed, nothing saved";
}

TEST_F(MainMenuTest, MovingTheMusicSliderRestartsTheMenuMusicAtItsValueEachTime) {
    MainmenuScript& m = start();
    press("closedailyreward");
    press("tosetting");
    for (float value : {0.2f, 0.9f}) {
        // Half a second of play moves the music past zero. Without that, a time of 0.0 after the
        // slider moves would not show that the clip was restarted.
        runSeconds(0.5);
        ASSERT_GT(sound().musicSource->time(), 0.0) << "the music plays on meanwhile";
        // Silences the click of the previous press or slider move, so a playing source further
        // down can come just from this change.
        sound().sfxSource->stop();
        m.musicvalue->setValue(value);
        EXPECT_EQ(sound().musicSource->clip(), sound().mainMenuSound);
        EXPECT_TRUE(sound().musicSource->isPlaying());
        EXPECT_EQ(sound().musicSource->time(), 0.0) << "from the beginning";
        EXPECT_FLOAT_EQ(sound().musicSource->volume(), value);
        EXPECT_TRUE(sound().sfxSource->isPlaying()) << "with a click";
    }
    // The fallback of -1 is no possible volume, so getting it back shows that the key is absent
    // and not merely stored as some low level.
    EXPECT_EQ(prefs.getFloat("Vol", -1.0f), -1.0f) << "the volume is not stored";
}

// The share button is expected to stay silent, unlike the exit button, which is heard in the next
// test.
TEST_F(MainMenuTest, SharingSendsTheStorePageAddressWithoutAClick) {
    MainmenuScript& m = start();
    press("closedailyreward");
    // Closing the daily reward may leave a sound playing. It is stopped here so that silence after
    // sharing says something about sharing itself.
    sound().sfxSource->stop();
    press("toshare");
    OsServices& os = engine->requireSystem<OsServices>();
    EXPECT_EQ(os.clipboard().text(), m.storePageUrl);
    EXPECT_FALSE(m.storePageUrl.empty());
    const std::vector<std::string> calls{"setAction", "putExtra", "setType", "createChooser",
                                         "startActivity"};
    // `at` is the number of expected calls found so far. A journal line moves it on just when it
    // holds the next call's name between a dot and a bracket, such as ".putExtra(", and other
    // lines are passed over. Reaching 5 therefore means that the five names occur in this order,
    // though not necessarily side by side.
    std::size_t at = 0;
    for (const std::string& line : os.bridge().journal())
        if (at < calls.size() && line.find("." + calls[at] + "(") != std::string::npos) ++at;
    EXPECT_EQ(at, calls.size()) << "the intent calls in order";
    EXPECT_FALSE(sound().sfxSource->isPlaying());
}

// Opening the panel adds the BottomLeft banner to the TopLeft one that stays up throughout, and
// closing it must take away just the added one.
TEST_F(MainMenuTest, TheExitPanelOpensWithTheRectangleBannerAndClosesOrQuits) {
    MainmenuScript& m = start();
    press("closedailyreward");
    settle();
    sound().sfxSource->stop();
    press("toexit");
    EXPECT_TRUE(sound().sfxSource->isPlaying());
    settle();
    EXPECT_FALSE(m.Mainmenu->activeInHierarchy());
    EXPECT_TRUE(m.exit->activeInHierarchy());
    EXPECT_EQ(bannerPositions(),
              (std::vector<AdPosition>{AdPosition::TopLeft, AdPosition::BottomLeft}));
    press("exitexit");
    settle();
    EXPECT_TRUE(m.Mainmenu->activeInHierarchy());
    EXPECT_FALSE(m.exit->activeInHierarchy());
    EXPECT_EQ(bannerPositions(), std::vector<AdPosition>{AdPosition::TopLeft});
    // Checked before the second visit, so that opening and closing the panel is known not to ask
    // for the end of the program. That request must come from the quit button.
    EXPECT_FALSE(engine->quitRequested());
    press("toexit");
    press("quit");
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MainMenuTest, ANewEngineForgetsTheBrowsedBusAndTheParkingLives) {
    // The stored bus is 3, yet browsing begins at bus 0, so one press of `leftbus` makes the
    // browsed bus 1. The two values differ on purpose, which lets the checks tell which of them is
    // returned.
    prefs.setInt("currentbus", 3);
    start();
    press("closedailyreward");
    press("maintogarage");
    press("leftbus");
    SoundManager::parkingLives = 2;
    EXPECT_EQ(MainmenuScript::browsedBus(prefs), 1);
    // Constructing an engine is the whole action here. The browsed bus and the parking lives are
    // static and would otherwise leak from one engine into the next; afterwards browsedBus() falls
    // back to the stored 3 and the lives go from 2 back to 3.
    Engine next;
    EXPECT_EQ(MainmenuScript::browsedBus(prefs), 3) << "no menu has run in the new engine";
    EXPECT_EQ(SoundManager::parkingLives, 3);
}

TEST_F(MainMenuTest, HomePressedTwiceInOneFrameBuildsTheMenuOnceWithoutErrors) {
    // Replaces the plain scene registered at index 2 in SetUp() with a pending scene, which has
    // the home button this test needs.
    engine->registerScene(2, "pending", [](Scene& s) { PendingScene::build(s, "Levels"); });
    start();
    engine->loadSceneAsync(2);
    step();
    // Both counts are taken after the pending scene is up, so the differences below belong to the
    // home presses alone.
    const std::uint64_t loads = engine->sceneLoadCount();
    const std::size_t menus = analytics().count("Game_In_MainMenu");
    // No frame passes between the two clicks, so the second one arrives while the first load is
    // still waiting. The two requests must end in a single load and a single menu event.
    for (int i = 0; i < 2; ++i) need<Button>("PendingPanel/home").click();
    step();
    settle();
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(engine->sceneLoadCount() - loads, 1u);
    EXPECT_EQ(analytics().count("Game_In_MainMenu"), menus + 1);
    // gtest evaluates the streamed message just when the check fails, so the last log line is read
    // when there is an error to show.
    EXPECT_EQ(engine->log().errorCount(), 0u) << engine->log().lines().back().text;
}

TEST_F(MainMenuTest, TheSplashReplacedByTheMenuInItsOwnFrameKeepsTheAdManagerWhole) {
    engine->registerScene(0, "splash", SplashScene::build);
    engine->registerScene(1, "menu", MainMenuScene::build);
    // Both loads are requested before a frame runs, so the menu takes the splash's place within
    // the same step. Objects that the splash creates to outlive it must come through that quick
    // replacement.
    engine->loadSceneAsync(0);
    engine->loadSceneAsync(1);
    step();
    settle();
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(engine->log().errorCount(), 0u) << engine->log().lines().back().text;
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_TRUE(AdsManager::instance);
    EXPECT_TRUE(AdsManager::instance->persistentObject) << "kept for the life of the app";
}

// The banners follow the same pattern as on the exit panel: TopLeft stays, and BottomLeft lives as
// long as the panel is open.
TEST_F(MainMenuTest, SettingsKeepTheTopLeftBannerAndTakeTheRectangleAwayOnClose) {
    start();
    press("closedailyreward");
    settle();
    EXPECT_EQ(bannerPositions(), std::vector<AdPosition>{AdPosition::TopLeft});
    press("tosetting");
    settle();
    EXPECT_EQ(bannerPositions(),
              (std::vector<AdPosition>{AdPosition::TopLeft, AdPosition::BottomLeft}));
    EXPECT_EQ(analytics().count("Setting"), 1u);
    press("exitsetting");
    settle();
    EXPECT_EQ(bannerPositions(), std::vector<AdPosition>{AdPosition::TopLeft});
}

// `rightbus` counts down and `leftbus` counts up over the five buses. Right from 0 wraps to 4,
// left from 4 wraps to 0, and four more lefts reach 4 again.
TEST_F(MainMenuTest, BrowsingWrapsAroundBothWays) {
    MainmenuScript& m = start();
    press("closedailyreward");
    press("maintogarage");
    press("rightbus");
    EXPECT_EQ(m.currentcar, 4);
    press("leftbus");
    EXPECT_EQ(m.currentcar, 0);
    for (int i = 0; i < 4; ++i) press("leftbus");
    EXPECT_EQ(m.currentcar, 4);
    press("leftbus");
    EXPECT_EQ(m.currentcar, 0);
    // The static browsed bus has to follow the script's index, since it is what remains when the
    // script is gone.
    EXPECT_EQ(MainmenuScript::browsedBus(prefs), 0);
}

TEST_F(MainMenuTest, BuyingAtExactlyTheBalanceLeavesZeroAndTheBusOwned) {
    prefs.setInt("firsttime", 1);
    MainmenuScript& m = start();
    // Set after the start, so the purchase has to read the balance at the moment of buying. It
    // equals the price of bus 3 exactly, which tests that an equal balance is enough and that the
    // remainder is 0.
    prefs.setInt("coin", m.busprice[3]);
    press("maintogarage");
    // Browsing starts at bus 0, so three steps up show bus 3, the one the balance was set for.
    for (int i = 0; i < 3; ++i) press("leftbus");
    EXPECT_TRUE(active("Canvas/garage/garagebar/buy"));
    EXPECT_EQ(text("Canvas/garage/garagebar/price/pricetag"), std::to_string(m.busprice[3]));
    press("buybus");
    EXPECT_EQ(prefs.getInt("coin"), 0);
    EXPECT_EQ(prefs.getInt("bus3"), 1);
    EXPECT_FALSE(active("Canvas/garage/garagebar/buy"));
    EXPECT_TRUE(active("Canvas/garage/garagebar/select"));
    EXPECT_EQ(text("Canvas/garage/coinbox/coins"), "0");
    press("leftbus");
    press("buybus");  // too few coins: nothing changes
    EXPECT_EQ(prefs.getInt("bus4"), 0);
    EXPECT_EQ(prefs.getInt("coin"), 0);
}

TEST_F(MainMenuTest, TheGlideStopsWithinTwoUnitsAndAFarCameraGlidesToTheCustomizationView) {
    prefs.setInt("firsttime", 1);
    prefs.setInt("bus0", 1);
    MainmenuScript& m = start();
    press("maintogarage");
    // Ten seconds give the camera time to come to rest, so the position read below no longer
    // changes by itself.
    runSeconds(10);
    Transform& cam = m.camera->transform();
    const glm::vec3 g = m.positioncamera[0]->transform().position();
    EXPECT_TRUE(m.a);
    // Arrival means being within two units of the view, not exactly on it. That is why the resting
    // position is saved and compared with itself, and not with the view.
    EXPECT_LT(glm::distance(cam.position(), g), 2.0f);
    // Resting near the garage view: opening customization leaves the camera where it is.
    const glm::vec3 rest = cam.position();
    press("customization");
    runSeconds(2);
    // Exact equality is intended: nothing may move the camera here, not even by a rounding step.
    EXPECT_EQ(cam.position(), rest);
    // Orbited away: the same action glides towards customization view 1.
    press("backfromcustomization");
    m.a = true;
    // Eight units from the garage view is well beyond the two that count as near, so the same
    // button now has to start a glide.
    cam.setPosition(g + glm::vec3(0, 0, 8));
    press("customization");
    const glm::vec3 view1 = m.positioncameracustomizationbus1[1]->transform().position();
    const float before = glm::distance(cam.position(), view1);
    // Five frames are enough to show the direction. The test asks that the distance to the view
    // shrinks, not that the camera gets there.
    step(5);
    EXPECT_LT(glm::distance(cam.position(), view1), before);
}

TEST_F(MainMenuTest, SelectingABusWritesBothKeysAndOpensTheModePanel) {
    prefs.setInt("firsttime", 1);
    // Marks bus 2 as owned, so that browsing to it offers the select button and not the buy
    // button.
    prefs.setInt("bus2", 1);
    MainmenuScript& m = start();
    press("maintogarage");
    press("leftbus");
    press("leftbus");
    press("selectbus");
    EXPECT_EQ(prefs.getInt("currentbus"), 2);
    EXPECT_EQ(prefs.getInt("SelectedPlayerCarIndex"), 2);
    EXPECT_TRUE(m.mode->activeInHierarchy());
    EXPECT_FALSE(m.garage->activeInHierarchy());
    EXPECT_EQ(analytics().count("Select_Bus"), 1u);
}

TEST_F(MainMenuTest, LevelStatesFollowTheUnlockedCounter) {
    struct Case {
        int mode;
        int counter;
    };
    // With counter 3, levels 0 to 2 read "played", level 3 reads "play" and later ones are locked.
    // With the counter equal to the number of levels, each tile is played and no tile is the next
    // one.
    for (const Case c : {Case{2, 3}, Case{2, MainMenuScene::kSchoolLevels}}) {
        MainmenuScript& m = start();
        // Written after start(), because a menu load sets the level counters to its own values.
        // checklevellockunlock() then reads the mode and the counter again and updates the tiles.
        prefs.setInt("mode", c.mode);
        prefs.setInt("mode2level", c.counter);
        m.checklevellockunlock();
        for (int i = 0; i < MainMenuScene::kSchoolLevels; ++i) {
            // Tile names count from 1 while level indices count from 0, so index 3 is the tile
            // "level4".
            const std::string tile = "Canvas/levelspanel2/levels/level" + std::to_string(i + 1);
            const char* want = i < c.counter ? "played" : i == c.counter ? "play" : "locked";
            EXPECT_EQ(text(tile + "/stats"), want) << c.counter << " " << i;
            EXPECT_EQ(need<Button>(tile + "/insideimage").interactable(), i <= c.counter);
            EXPECT_EQ(need(tile + "/rewardbutton").activeSelf(), i > c.counter);
            EXPECT_EQ(need<Animator>(tile + "/stroke").enabled(), i == c.counter);
            EXPECT_EQ(need(tile + "/stroke/highlight").activeSelf(), i == c.counter);
        }
    }
}

// The scaling adds up over visits and is not set to a fixed size. Opening the same mode twice must
// therefore move the scales by two steps.
TEST_F(MainMenuTest, ChoosingAModeTwiceScalesTheButtonsAgain) {
    MainmenuScript& m = atModes();
    // Taken before a mode is chosen, as the base for both visits. The menu load puts the mode 0
    // counter at 8, so button 0 is a played level and button 8 is the next one.
    const glm::vec3 played = m.modelevel[0]->transform().localScale();
    const glm::vec3 next = m.modelevel[8]->transform().localScale();
    for (int visit = 1; visit <= 2; ++visit) {
        press("selectmode", "0");
        press("exitlevel");
        // After visit 2 the played button is 0.2 below its starting scale and the next one 0.2
        // above. The small tolerance absorbs the float error of repeated additions.
        EXPECT_NEAR(m.modelevel[0]->transform().localScale().x, played.x - 0.1f * visit, 1e-5f);
        EXPECT_NEAR(m.modelevel[8]->transform().localScale().x, next.x + 0.1f * visit, 1e-5f);
    }
    EXPECT_EQ(prefs.getInt("mode"), 0);
}

TEST_F(MainMenuTest, ChoosingALevelLoadsTheRaceSceneForMode3AndTheGameplaySceneOtherwise) {
    for (int mode = 0; mode < 4; ++mode) {
        atModes();
        press("selectmode", std::to_string(mode));
        press("selectlevel", "1");
        // The key for mode 0 has no number, while the others append theirs: mode 2 writes
        // "selectlevelmode2".
        EXPECT_EQ(
            prefs.getInt(mode == 0 ? "selectlevelmode" : "selectlevelmode" + std::to_string(mode)),
            1);
        EXPECT_TRUE(active("Canvas/loading"));
        EXPECT_EQ(text("Canvas/loading/percentage_txt"), "0%");
        // The bar moves one percent a frame, so 100 frames fill it. The menu is still the active
        // scene at that point, and the switch comes with the one further frame below.
        step(100);  // one bar step a frame
        EXPECT_EQ(text("Canvas/loading/percentage_txt"), "100%");
        EXPECT_EQ(engine->activeSceneIndex(), 1);
        step();
        EXPECT_EQ(engine->activeSceneIndex(), mode == 3 ? 7 : 2) << "mode " << mode;
    }
}

TEST_F(MainMenuTest, AStoredModeWithoutLevelsIsAnErrorLineAndTheLevelStillLoadsTheGameplayScene) {
    MainmenuScript& m = atModes();
    press("selectmode", "1");
    // The mode is spoiled after the levels panel of mode 1 has opened, so its buttons are still
    // there to be pressed under a mode that has no entry.
    prefs.setInt("mode", 9);
    m.checklevellockunlock();
    EXPECT_TRUE(loggedError("IndexError: index 9 is outside level buttons of the game modes"));
    press("selectlevel", "2");
    EXPECT_TRUE(loggedError("IndexError: index 9 is outside selected-level keys (4 entries)"));
    // No selected-level key may be written for a mode outside the four. The chosen level 2 would
    // otherwise show up in one of them.
    for (const char* key :
         {"selectlevelmode", "selectlevelmode1", "selectlevelmode2", "selectlevelmode3"})
        EXPECT_EQ(prefs.getInt(key), 0) << key;
    // One hundred frames for the bar and one for the scene switch, in a single call.
    step(101);
    EXPECT_EQ(engine->activeSceneIndex(), 2);
}

TEST_F(MainMenuTest, TheOrbitKeepsItsPitchAndDistanceWithinTheirLimits) {
    prefs.setInt("firsttime", 1);
    MainmenuScript& m = start();
    DragCamera& orbit = *m.camera->getComponent<DragCamera>();
    m.a = true;
    InputSystem& input = engine->requireSystem<InputSystem>();
    // The pointer goes down once and is not released, so both moves below belong to the same drag.
    input.inject(InputEvent::pointerDown({600, 300}));
    step();
    // The pointer jumps to y -100 and then to y 1200, large moves in opposite directions, so that
    // both ends of the pitch range are put to the test.
    for (float dy : {-400.0f, 900.0f}) {
        input.inject(InputEvent::pointerMove({600, 300 + dy}));
        step();
        EXPECT_GE(orbit.y, DragCamera::kMinPitch);
        EXPECT_LE(orbit.y, DragCamera::kMaxPitch);
    }
    // The offset's length is the orbit's distance, so the limits are checked on the vector itself.
    const float d = glm::length(orbit.offset);
    EXPECT_GE(d, orbit.minDistance);
    EXPECT_LE(d, orbit.maxDistance);
    GameObject& small = engine->createObject("small");
    EXPECT_EQ(orbit.distanceFor(small), orbit.minDistance) << "nothing to see: the closest orbit";
}

// The hall's walls stand at x -44 and 44, z -14 and 32, under a ceiling 9 m up; the camera keeps
// its near plane and a little more inside them and outside every bus.
std::string cameraFault(const MainmenuScript& m) {
    const glm::vec3 p = m.camera->transform().position();
    // The margin in metres. It narrows the allowed space to x -43.7 to 43.7, z -13.7 to 31.7 and
    // height 0.3 to 8.7.
    constexpr float kRoom = 0.3f;
    if (std::abs(p.x) > 44.0f - kRoom || p.z < -14.0f + kRoom || p.z > 32.0f - kRoom ||
        p.y < kRoom || p.y > 9.0f - kRoom)
        return "outside the hall";
    for (std::size_t b = 0; b < m.buses.size(); ++b) {
        const Bounds body = boundsOf(*m.buses[b]);
        // Growing the full size by twice the margin about the same centre moves each face out by
        // 0.3, so a body 2.5 wide is tested as 3.1 wide.
        if (Bounds::fromCenterSize(body.center(), body.size() + glm::vec3(2.0f * kRoom))
                .contains(p))
            return "inside bus " + std::to_string(b);
    }
    // An empty string means no fault. Returning words instead of a bool lets a failed comparison
    // print what is wrong and with which bus.
    return "";
}

TEST_F(MainMenuTest, TheOrbitAndTheGlideFromItStayInTheHallAndOutOfEveryBus) {
    prefs.setInt("firsttime", 1);
    MainmenuScript& m = start();
    m.garag = true;
    DragCamera& orbit = *m.camera->getComponent<DragCamera>();
    InputSystem& input = engine->requireSystem<InputSystem>();
    // For each bus the sweep takes three pitches and 24 yaws in steps of 15 degrees, which makes
    // 72 orbit positions. The state is written straight into the script and the orbit, so no
    // position depends on how the one before it ended.
    for (int bus = 0; bus < GarageViews::kBuses; ++bus)
        for (float pitch : {DragCamera::kMinPitch, 30.0f, DragCamera::kMaxPitch})
            for (int yaw = 0; yaw < 360; yaw += 15) {
                const std::string at = "bus " + std::to_string(bus) + " pitch " +
                                       std::to_string(pitch) + " yaw " + std::to_string(yaw);
                m.currentcar = bus;
                m.a = true;
                orbit.x = static_cast<float>(yaw);
                orbit.y = pitch;
                input.inject(InputEvent::pointerDown({600, 300}));
                step();
                input.inject(InputEvent::pointerUp({600, 300}));
                step();
                ASSERT_EQ(cameraFault(m), "") << "orbit at " << at;
                // Glides are tried from the two extreme pitches at yaws 45, 135, 225 and 315,
                // eight for each bus, because each can take hundreds of frames. Comparing with
                // 30.0f is exact, since the pitch is copied unchanged from the list.
                if (pitch == 30.0f || yaw % 90 != 45) continue;
                // On to the next bus: the glide from wherever the orbit left the camera.
                m.rightbus();
                // The position is checked on each frame of the way, since a path with good ends
                // can still cut through a bus. The limit of 600 frames keeps a glide that does not
                // end from hanging the test.
                for (int frame = 0; frame < 600 && !m.a; ++frame) {
                    step();
                    ASSERT_EQ(cameraFault(m), "") << "gliding from " << at << ", frame " << frame;
                }
                EXPECT_TRUE(m.a) << "the glide from " << at << " arrives";
            }
}

// ---- volumes ---------------------------------------------------------------------------

TEST_F(MainMenuTest, TheSlidersSetAndSaveTheOverallAndEffectsVolumes) {
    prefs.setInt("firsttime", 1);
    MainmenuScript& m = start();
    EXPECT_FLOAT_EQ(m.volumevalue->value(), 1.0f) << "nothing saved: full volume";
    EXPECT_FLOAT_EQ(m.soundvalue->value(), 1.0f);
    EXPECT_FLOAT_EQ(m.musicvalue->value(), 0.57f) << "the music slider shows the menu music";
    // setValue() goes through the slider's change handling, so the script saves and applies the
    // number as it would for a dragged knob.
    m.volumevalue->setValue(0.4f);
    m.soundvalue->setValue(0.3f);
    EXPECT_FLOAT_EQ(prefs.getFloat("Vol"), 0.4f);
    EXPECT_FLOAT_EQ(prefs.getFloat("SFXVol"), 0.3f);
    // The overall volume is set on the listener and the effects volume on the effects source.
    // Neither is multiplied into the other, which is why both can be read back unchanged.
    EXPECT_FLOAT_EQ(engine->requireSystem<AudioSystem>().listenerVolume(), 0.4f);
    EXPECT_FLOAT_EQ(sound().sfxSource->volume(), 0.3f);
    // The menu music keeps its own level under the overall volume.
    EXPECT_FLOAT_EQ(sound().musicSource->volume(), 0.57f);
}

TEST_F(MainMenuTest, SavedVolumesHoldFromTheNextStartAndTheMenuMusicStartsAt057) {
    // Written before the start, because the menu applies the saved volumes as it comes up.
    prefs.setFloat("Vol", 0.6f);
    prefs.setFloat("SFXVol", 0.2f);
    prefs.setInt("firsttime", 1);
    MainmenuScript& m = start();
    EXPECT_FLOAT_EQ(engine->requireSystem<AudioSystem>().listenerVolume(), 0.6f);
    EXPECT_FLOAT_EQ(sound().sfxSource->volume(), 0.2f);
    // The source keeps 0.57 although the overall volume is 0.6, as that factor sits on the
    // listener. A product of the two stored here would apply it twice.
    EXPECT_FLOAT_EQ(sound().musicSource->volume(), 0.57f);
    EXPECT_FLOAT_EQ(m.volumevalue->value(), 0.6f);
    EXPECT_FLOAT_EQ(m.soundvalue->value(), 0.2f);
    EXPECT_FLOAT_EQ(m.musicvalue->value(), 0.57f);
    // Showing the saved values writes nothing back.
    EXPECT_FLOAT_EQ(prefs.getFloat("Vol"), 0.6f);
}

// ---- keyboard and gamepad ---------------------------------------------------------------

// The controls the arrows reach from the open panel's first control, by the focus rules alone.
std::size_t reachableByArrows(const std::vector<const UiNode*>& controls, GameObject* first) {
    // Needs at least one control, since the starting entry of `seen` is marked without a check. If
    // `first` is not in the list, the walk begins at control 0.
    std::vector<UiRect> rects;
    std::size_t start = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        rects.push_back(controls[i]->rect);
        if (controls[i]->object == first) start = i;
    }
    std::vector<bool> seen(controls.size(), false);
    // A search over the controls with the four arrow directions as edges. It uses the focus rules
    // on bare rectangles, so no key presses or frames are involved.
    std::vector<std::size_t> todo{start};
    seen[start] = true;
    while (!todo.empty()) {
        const std::size_t at = todo.back();
        todo.pop_back();
        for (auto d : {FocusNavigator::Direction::Up, FocusNavigator::Direction::Down,
                       FocusNavigator::Direction::Left, FocusNavigator::Direction::Right}) {
            // The current control is taken out so that it cannot be its own nearest neighbour.
            // Indices at or after it then shift down by one, which is undone below: with `at` 2,
            // result 1 is control 1 and result 2 is control 3.
            std::vector<UiRect> others = rects;
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(at));
            if (auto i = FocusNavigator::nearest(rects[at], others, d)) {
                const std::size_t to = *i >= at ? *i + 1 : *i;
                // A control is queued just on its first sighting, so it is visited once and the
                // loop ends even though the arrows can lead round in circles.
                if (!seen[to]) todo.push_back(to);
                seen[to] = true;
            }
        }
    }
    return static_cast<std::size_t>(std::count(seen.begin(), seen.end(), true));
}

TEST_F(MainMenuTest, EveryPanelHasItsBackAndFocusAndEveryControlIsReachableAtEverySize) {
    prefs.setInt("firsttime", 1);
    prefs.setInt("bus0", 1);
    start();
    auto* ui = engine->system<UiSystem>();
    auto* render = engine->system<RenderSystem>();
    // Each panel, the step that opens it from the one before, and its Back's operation.
    const struct {
        // The rows form one continuous path, so their order matters: a row's `open` must be
        // clickable on the panel of the row before. An empty `open` means that the panel is
        // already showing.
        const char* open;
        const char* arg;
        const char* panel;
        const char* back;
    } walk[] = {
        {"", "", "Mainmenu", "toexit"},
        {"tosetting", "", "setting", "exitsetting"},
        {"exitsetting", "", "Mainmenu", "toexit"},
        {"toexit", "", "exit", "exitexit"},
        {"exitexit", "", "Mainmenu", "toexit"},
        {"maintogarage", "", "garage", "garagetomain"},
        {"customization", "", "customizationpanel", "backfromcustomization"},
        {"backfromcustomization", "", "garage", "garagetomain"},
        {"selectbus", "", "mode", "exitmode"},
        {"selectmode", "0", "levelspanel0", "exitlevel"},
        {"exitlevel", "", "mode", "exitmode"},
        {"selectmode", "1", "levelspanel1", "exitlevel"},
        {"exitlevel", "", "mode", "exitmode"},
        {"selectmode", "2", "levelspanel2", "exitlevel"},
        {"exitlevel", "", "mode", "exitmode"},
        {"selectmode", "3", "levelspanel3", "exitlevel"},
    };
    const glm::ivec2 sizes[] = {{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}};
    for (const auto& step : walk) {
        if (*step.open) press(step.open, step.arg);
        for (glm::ivec2 size : sizes) {
            render->setScreenSize(size);
            // The loop variable hides the fixture's step(), hence `this->`. The frame lets the
            // panel and its focus take in the new screen size before they are read.
            this->step();
            const std::string where = std::string(step.panel) + " at " + std::to_string(size.x) +
                                      "x" + std::to_string(size.y);
            FocusPanel* open = ui->openPanel();
            ASSERT_NE(open, nullptr) << where;
            EXPECT_EQ(open->gameObject().name(), step.panel) << where;
            ASSERT_NE(open->back(), nullptr) << where;
            EXPECT_EQ(open->back()->operation(), step.back) << where;
            ASSERT_NE(ui->focused(), nullptr) << where;
            // The candidates are pointers to layout nodes, so the nodes are kept in a named
            // variable for as long as the candidates are used.
            const std::vector<UiNode> nodes = ui->layout();
            const auto controls = ui->focusCandidates(nodes);
            // Compared with the full number of controls, so a single one cut off from the arrows
            // fails at that size.
            EXPECT_EQ(reachableByArrows(controls, ui->focused()), controls.size()) << where;
        }
    }
}

}  // namespace
}  // namespace bl::test
