#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "level/DisplayText.h"
#include "level/GameplayScript.h"
#include "level/destroyme.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "route/mode3levelenabling.h"
#include "route/parkinglevelenable.h"
#include "scenes/GameplayHud.h"
#include "scenes/GameplayScene.h"
#include "scenes/UiKit.h"
#include "scenes/levels/LevelCatalog.h"
#include "scenes/levels/ZoneBehaviours.h"
#include "shell/SaveKeys.h"
#include "tests/prefs/TempDir.h"
#include "tests/scenes/GameplaySceneFixture.h"

namespace bl::test {
namespace {

constexpr glm::vec2 kCanvas{1920, 1080};

class GameplaySceneTest : public GameplaySceneFixture {
  protected:
    std::vector<std::string> errorLines() const {
        std::vector<std::string> out;
        for (const auto& line : engine->log().lines())
            if (line.level == Log::Level::Error) out.push_back(line.text);
        return out;
    }
    std::multiset<std::string> operations() {
        std::multiset<std::string> out;
        for (Button* b : engine->findObjectsOfType<Button>(true))
            if (!b->operation().empty()) out.insert(b->operation() + " " + b->argument());
        return out;
    }
};

struct ModeCase {
    int mode;
    int environment;
    glm::vec3 spawn;  // the test level's spawn point
};

TEST_F(GameplaySceneTest, EachModeStartsItsTestLevelWithTheSavedBusOnTheSpawnPoint) {
    const ModeCase cases[] = {{0, 0, {-40, 0, -145}}, {1, 2, {-70, 0, -90}}};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        start(c.mode, 0, 2);
        ASSERT_TRUE(GameplayScript::gps);
        ASSERT_TRUE(destroyme::dm);
        EXPECT_TRUE(object("enviromet/enviromet" + std::to_string(c.environment)).activeSelf());
        const char* roots[] = {"firstmodelevel", "seconedmodelevel"};
        GameObject& level = object(std::string(roots[c.mode]) + "/level0");
        EXPECT_TRUE(level.activeSelf());
        EXPECT_NE(level.findPath("Zones"), nullptr);
        GameObject& bus = object("busparent/playerbus2");
        EXPECT_TRUE(bus.activeInHierarchy());
        EXPECT_FALSE(object("busparent/playerbus0").activeSelf());
        EXPECT_EQ(bus.tag(), "Player");
        EXPECT_NEAR(bus.transform().position().x, c.spawn.x, 0.1f);
        EXPECT_NEAR(bus.transform().position().z, c.spawn.z, 0.1f);
        EXPECT_EQ(VehiclePackage::of(*engine).playerVehicle(),
                  bus.getComponent<VehicleController>());
        for (const char* child : {"Camerawash", "bubble", "mudd", "PASSENGER", "PASSENGER1"})
            EXPECT_NE(bus.findChild(child), nullptr) << child;
        EXPECT_FALSE(DisplayText::dt->TEXTTOSHOWMODE1.empty() && c.mode == 0);
        EXPECT_TRUE(object("Canvas/startuptext").activeSelf());  // the intro runs
    }
}

TEST_F(GameplaySceneTest, EveryOperationOfTheDisplayHasItsButton) {
    start(0, 0);
    const std::multiset<std::string> ops = operations();
    for (const char* op :
         {"pausepanel ", "resume ", "restart ", "home ", "stopstartupcoroutinemode1 ",
          "OpenMusicPannel ", "ChangeMusic 0", "ChangeMusic 1", "ChangeMusic 2", "ChangeMusic 3",
          "ChangeMusic 10", "hornsound ", "OnNextLevel ", "toggleEngine ", "gearUp ", "gearDown "})
        EXPECT_EQ(ops.count(op), 1u) << op;
    EXPECT_EQ(ops.count("OnRestart "), 2u);  // on the complete and the failed panel
    EXPECT_EQ(ops.count("OnHome "), 2u);
    destroyme& dm = *destroyme::dm;
    EXPECT_GE(dm.MusicSound.size(), 4u);
    for (const auto* horns : {&dm.bus1horn, &dm.bus2horn, &dm.bus3horn, &dm.bus4horn})
        EXPECT_FALSE(horns->empty());
    EXPECT_EQ(GameplayScript::gps->gameplaypanels.size(), 2u);
    EXPECT_EQ(dm.life.size(), 3u);
}

TEST_F(GameplaySceneTest, ALevelWithoutAFileIsOneErrorLineAndItsEnvironmentStillShows) {
    start(0, 5);  // route level 5 plays in the second district; the fixtures have only 00
    const std::vector<std::string> errors = errorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("route/05.json: no level file for route level 5"), std::string::npos);
    EXPECT_TRUE(object("enviromet/enviromet1").activeSelf());
    EXPECT_TRUE(object("busparent/playerbus0").activeInHierarchy());
    EXPECT_TRUE(object("firstmodelevel/level5").activeSelf());
}

TEST_F(GameplaySceneTest, AnOutOfRangeSavedBusIsAnErrorLineNotACrash) {
    start(1, 0, 9);
    EXPECT_TRUE(loggedError("bus"));
    EXPECT_TRUE(object("enviromet/enviromet2").activeSelf());
}

// Saved route levels at the ends of the int range (the scene sizes the instruction panel's list
// from that key in every mode): no overflow; the route mode names the index in its error lines,
// and another mode, which shows no instruction, plays its own level without one.
TEST_F(GameplaySceneTest, SavedLevelsAtTheEndsOfTheIntRangeAreErrorLinesNotACrash) {
    for (const int level : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(level);
        for (const int mode : {0, 1}) {
            engine->log().clear();
            prefs.setInt(SaveKeys::selectedLevel(0), level);
            start(mode, mode == 0 ? level : 0);
            if (mode == 0)
                EXPECT_TRUE(loggedError("index " + std::to_string(level)));
            else
                EXPECT_EQ(errorLines(), std::vector<std::string>{});
        }
    }
}

struct Layout {
    int control, control2;
    bool steeringButtons, wheel;
};

// Every shown driving control lies on the canvas, clear of the top-left banner and of the
// bottom-left rectangle banner; the alternative layout has the pedals on the left. Tilting and
// the wheel steer without the steering buttons; no lights button shows.
TEST_F(GameplaySceneTest, DrivingControlsFollowTheSettingsAndKeepClearOfTheBanners) {
    const Layout layouts[] = {{0, 0, true, false},  {0, 1, true, false}, {1, 0, false, false},
                              {1, 1, false, false}, {2, 0, false, true}, {2, 1, false, true}};
    for (const Layout& l : layouts) {
        SCOPED_TRACE("control " + std::to_string(l.control) + " control2 " +
                     std::to_string(l.control2));
        prefs.setInt(SaveKeys::kControl, l.control);
        prefs.setInt(SaveKeys::kControl2, l.control2);
        start(1, 0);
        destroyme::dm->stopstartupcoroutinemode1();
        step();
        EXPECT_EQ(object("RCCCanvas/controlbutton/Left").activeSelf(), l.steeringButtons);
        EXPECT_EQ(object("RCCCanvas/controlbutton/steeringwheel").activeSelf(), l.wheel);
        EXPECT_FALSE(object("RCCCanvas/controlbutton/Headlights").activeSelf());
        int shown = 0;
        for (const UiNode& n : engine->system<UiSystem>()->layout()) {
            const bool wheel = n.object->name() == "steeringwheel";
            if (!wheel && (!n.button || n.object->name() != "touch")) continue;
            shown += wheel ? 0 : 1;
            const UiRect r = n.rect;
            if (!wheel && n.object->parent()->name() == "Gas") {
                EXPECT_EQ(r.min.x < kCanvas.x / 2, l.control2 == 1);
            }
            EXPECT_GE(r.min.x, 0.0f);
            EXPECT_LE(r.max.x, kCanvas.x);
            EXPECT_LE(r.max.y, kCanvas.y);
            for (const UiKit::BannerSlot& slot : GameplayHud::banners()) {
                const UiRect b = UiKit::bannerRect(slot, kCanvas);
                const bool apart = r.min.x >= b.max.x || r.max.x <= b.min.x || r.min.y >= b.max.y ||
                                   r.max.y <= b.min.y;
                EXPECT_TRUE(apart) << n.object->name();
            }
        }
        // Gas, brake and handbrake, and the two steering buttons where they show.
        EXPECT_EQ(shown, l.steeringButtons ? 5 : 3);
    }
}

TEST_F(GameplaySceneTest, SchoolIntroShowsTheIntroCameraThenTheVehicleCameraFollowsTheBus) {
    start(2, 0, 1);
    EXPECT_TRUE(object("cameragameplay").activeSelf());
    EXPECT_FALSE(object("RCCCamera").activeSelf());
    runSeconds(12.5);
    EXPECT_FALSE(object("cameragameplay").activeSelf());
    EXPECT_TRUE(object("RCCCamera").activeSelf());
    EXPECT_EQ(object("RCCCamera").getComponent<VehicleCamera>()->target.get(),
              object("busparent/playerbus1").getComponent<VehicleController>());
}

// The parking switch shows only the saved course's root, in any mode (the director shows only
// the chosen mode's roots); its courses are the scene's parking roots.
TEST_F(GameplaySceneTest, ParkingSwitchShowsOnlyTheSavedCourseRoot) {
    TempDir dir;
    namespace fs = std::filesystem;
    fs::copy(std::string(BUSLINE_SOURCE_DIR) + "/tests/fixtures/levels", dir.path(),
             fs::copy_options::recursive);
    fs::copy_file(dir.file("parking/00.json"), dir.file("parking/01.json"));
    engine->requireSystem<LevelCatalog>().setLevelsDir(dir.path());
    for (const int mode : {0, 1}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        prefs.setInt(SaveKeys::selectedLevel(1), 1);
        start(mode, mode == 1 ? 1 : 0);
        auto* enabler = object("parkinglevelenable").getComponent<parkinglevelenable>();
        ASSERT_NE(enabler, nullptr);
        EXPECT_EQ(enabler->level, GameplayScript::gps->levelRoots(1));
        EXPECT_FALSE(object("seconedmodelevel/level0").activeSelf());
        EXPECT_TRUE(object("seconedmodelevel/level1").activeSelf());
        EXPECT_EQ(errorLines(), std::vector<std::string>{});
    }
}

struct StartupCase {
    int mode;
    bool runs;  // the 13 s school start-up
};

// In the school mode the controls stay hidden and the view is the bus's wash camera for 13 s,
// then both are released; another mode without an intro of its own drives at once.
TEST_F(GameplaySceneTest, SchoolStartupHidesTheControlsForThirteenSecondsThenReleasesThem) {
    const StartupCase cases[] = {{2, true}, {3, false}};
    for (const StartupCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        start(c.mode, 0, 1);
        ASSERT_NE(object("mode3levelenabling").getComponent<mode3levelenabling>(), nullptr);
        GameObject& wash = object("busparent/playerbus1/Camerawash");
        GameObject& controls = object("RCCCanvas/controlbutton");
        EXPECT_EQ(wash.activeSelf(), c.runs);
        EXPECT_EQ(controls.activeSelf(), !c.runs);
        EXPECT_EQ(object("Canvas/startuptext").activeSelf(), c.runs);
        runSeconds(12.7);
        EXPECT_EQ(wash.activeSelf(), c.runs);  // still the start-up's view
        runSeconds(0.5);
        EXPECT_FALSE(wash.activeSelf());
        EXPECT_TRUE(controls.activeSelf());
        EXPECT_FALSE(object("Canvas/startuptext").activeSelf());
    }
}

// While driving no panel holds the keys (they steer the bus); Escape pauses through the pause
// button and Back on the pause panel resumes.
TEST_F(GameplaySceneTest, WhileDrivingNoPanelHoldsTheKeysAndEscapePausesAndResumes) {
    start(0, 1);
    runSeconds(7.5);
    UiSystem& ui = engine->requireSystem<UiSystem>();
    EXPECT_EQ(ui.openPanel(), nullptr);
    auto escape = [&] {
        auto& input = engine->requireSystem<InputSystem>();
        input.inject(InputEvent::keyDown(Key::Escape));
        input.inject(InputEvent::keyUp(Key::Escape));
        step(2);
    };
    escape();
    ASSERT_TRUE(object("pause").activeSelf());
    EXPECT_EQ(ui.openPanel(), object("pause").getComponent<FocusPanel>());
    escape();
    EXPECT_FALSE(object("pause").activeSelf());
    EXPECT_EQ(ui.openPanel(), nullptr);
}

// The bus wakes with its engine off; E (or the pad's Back) presses the ENGINE button while
// driving, and again stops it.
// Level files of the scene may place the stop zones as well as the traffic switches.
TEST_F(GameplaySceneTest, TheSceneLetsLevelFilesPlaceTrafficSwitchesAndStopZones) {
    start(0, 0);
    auto& zones = engine->requireSystem<ZoneBehaviours>();
    EXPECT_NE(zones.find("traffic"), nullptr);
    EXPECT_NE(zones.find("level1trigger"), nullptr);
}

// A damaged level file is one error line naming it; the level's environment still comes up,
// nothing saved changes, and the way home still works.
TEST_F(GameplaySceneTest, ADamagedLevelFileIsOneErrorLineAndNothingSavedChanges) {
    TempDir dir;
    namespace fs = std::filesystem;
    fs::copy(std::string(BUSLINE_SOURCE_DIR) + "/tests/fixtures/levels", dir.path(),
             fs::copy_options::recursive);
    std::ofstream(dir.file("route/00.json"), std::ios::trunc) << "{\"format\": 1, \"spawn\": ";
    engine->requireSystem<LevelCatalog>().setLevelsDir(dir.path());
    prefs.setInt(SaveKeys::kCoin, 1234);
    prefs.setInt(SaveKeys::unlockedLevels(0), 0);
    start(0, 0);
    const std::vector<std::string> errors = errorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("route/00.json"), std::string::npos);
    EXPECT_TRUE(object("enviromet/enviromet0").activeSelf());
    GameplayScript::gps->OnHome();
    runSeconds(2.5);  // the loading bar's 101 steps take a frame each
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(prefs.getInt(SaveKeys::kCoin), 1234);
    EXPECT_EQ(prefs.getInt(SaveKeys::unlockedLevels(0)), 0);
    EXPECT_EQ(prefs.getInt(SaveKeys::selectedLevel(0)), 0);
}

// Scripts find a bus's parts by name, so no bus may carry two children of one name.
TEST_F(GameplaySceneTest, EveryBusChildNameIsUnique) {
    start(0, 0);
    for (int b = 0; b < 5; ++b) {
        std::set<std::string> names;
        for (const auto& child : object("busparent/playerbus" + std::to_string(b)).children())
            EXPECT_TRUE(names.insert(child->name()).second)
                << "playerbus" << b << " has two children named " << child->name();
    }
}

}  // namespace
}  // namespace bl::test
