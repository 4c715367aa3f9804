/*
 * Starts level scenes through the fixture and checks what the manager returned by dm() does with
 * the chosen bus, its look, the intro, sound, pause and the loading bar. A test picks mode, level
 * and bus with startLevel, calls the manager's button methods directly, steps frames and reads
 * scene objects, audio, log and settings back. Several tests start more than one level on the same
 * engine, so log lines, load counts, settings and changes to shared materials carry over between
 * passes. That is why counts are compared with a value taken earlier, and why the order of the
 * starts matters in some tests.
 */
#include <gtest/gtest.h>

#include "level/DisplayText.h"
#include "menu/MainmenuScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "tests/level/LevelFixture.h"

namespace bl::test {
namespace {

class DestroymeTest : public LevelFixture {
  protected:
    // Dereferences the found child without a check, so the bus index and the child name must exist
    // in the scene the fixture builds.
    GameObject& hook(int bus, const char* name) { return *dm().bus[bus]->findChild(name); }
    VehicleCamera& vehicleCamera() { return *gps().rcccamera->getComponent<VehicleCamera>(); }
    // Needs both halves: text on and controls off. A false result does not prove that the bus is
    // being driven, which is what expectDriving checks in full.
    bool introShowing() {
        return dm().startuptext->activeSelf() && !dm().controlbutton->activeSelf();
    }
    // Driving: controls on, intro text off, the vehicle camera on and following the bus.
    void expectDriving(int bus = 0) {
        EXPECT_FALSE(dm().startuptext->activeSelf());
        EXPECT_TRUE(dm().controlbutton->activeSelf());
        // The wash camera serves the intros of modes 0 and 1, cameragameplay that of mode 2.
        // Checking that both are off lets one helper follow any of the three intros.
        EXPECT_FALSE(hook(bus, "Camerawash").activeSelf());
        EXPECT_FALSE(gps().cameragameplay->activeSelf());
        EXPECT_TRUE(gps().rcccamera->activeSelf());
        EXPECT_EQ(vehicleCamera().target.get(), dm().bus[bus]->getComponent<VehicleController>());
    }
    // Reads the shared material through an object that is not one of the driven buses. A write to
    // the asset shows up here, while a write to a bus's own copy does not.
    const Material& showroomPaint() {
        return *object("showroombus").getComponent<MeshRenderer>()->sharedMaterial();
    }
};

TEST_F(DestroymeTest, FirstFramePlacesTheChosenBusAndShowsTheModesHeadsUpElements) {
    struct Case {
        int mode, level, bus;
        // handle is kept apart from intro because mode 0 shows an intro while startupmode1 stays
        // empty.
        bool lives, gearbox, intro, handle;
    };
    const std::vector<Case> cases{
        {0, 1, 0, false, false, true, false},
        {1, 2, 3, true, false, true, true},
        {2, 4, 2, false, false, true, true},
        {3, 1, 4, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // The log outlives a level start, so without this the error count at the end of a pass
        // would include lines from earlier modes.
        engine->log().clear();
        startLevel(c.mode, c.level, c.bus);
        destroyme& m = dm();
        GameObject& bus = *m.bus[c.bus];
        EXPECT_TRUE(bus.activeInHierarchy());
        for (int other = 0; other < kBuses; ++other)
            EXPECT_EQ(m.bus[other]->activeSelf(), other == c.bus) << other;
        const Transform& spawn = gps().spawnPoints(c.mode)[c.level]->transform();
        EXPECT_NEAR(glm::distance(bus.transform().position(), spawn.position()), 0.0f, 0.05f);
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // 0.9999 allows a turn of about 1.6 degrees. A negated quaternion means the same turn but
        // would give -1 and fail.
        EXPECT_GT(glm::dot(bus.transform().rotation(), spawn.rotation()), 0.9999f);
        EXPECT_EQ(bus.getComponent<VehicleController>()->maxspeed, 110.0f);
        for (const auto& icon : m.life) EXPECT_EQ(icon->activeSelf(), c.lives);
        EXPECT_TRUE(m.xspeed->activeSelf());
        EXPECT_EQ(m.gearbox->activeSelf(), c.gearbox);
        EXPECT_EQ(introShowing(), c.intro);
        EXPECT_EQ(m.startupmode1.valid(), c.handle);
        EXPECT_EQ(m.Music_Source->clip(), m.MusicSound[3]);
        EXPECT_TRUE(m.Music_Source->isPlaying());
        EXPECT_EQ(engine->log().errorCount(), 0u);
    }
}

TEST_F(DestroymeTest, RouteLevelsChooseTheLookAndThePassengersOnBoard) {
    struct Case {
        int level;
        bool dirty, passengers;
    };
    // Level 0 is the dirty one and carries nobody, levels 1 and 4 are clean and empty, and levels
    // 2, 5 and 9 are clean with passengers. With level 0 first, the later passes also show that
    // its rough texture does not carry over into the next load.
    const std::vector<Case> cases{{0, true, false}, {1, false, false}, {4, false, false},
                                  {5, false, true}, {2, false, true},  {9, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        startLevel(0, c.level, 1);
        const Material& drawn = drawnBody(1);
        // Compares two truth values, so a clean level fails if the rough texture is still there,
        // just as the dirty level fails if it is absent.
        EXPECT_EQ(drawn.texture("_DetailAlbedoMap") == dm().roughtexture, c.dirty);
        EXPECT_EQ(hook(1, "bubble").activeSelf(), c.dirty);
        EXPECT_EQ(hook(1, "mudd").activeSelf(), c.dirty);
        EXPECT_EQ(hook(1, "PASSENGER").activeSelf(), c.passengers);
        EXPECT_EQ(hook(1, "PASSENGER1").activeSelf(), c.passengers);
        if (!c.dirty) {
            EXPECT_EQ(drawn.getFloat("_Metallic"), 1.0f);
            EXPECT_EQ(drawn.getFloat("_Glossiness"), 1.0f);
            EXPECT_TRUE(drawn.isKeywordEnabled("_EMISSION"));
        }
    }
}

TEST_F(DestroymeTest, TheCleanLookChangesTheSharedPaintAndTheDirtyLookOnlyTheBusOwnCopy) {
    // The dirty start has to come first. The clean look writes 1.0 into the shared paint, and
    // after that the untouched value of 0.2 could no longer be seen.
    startLevel(0, 0, 0);
    EXPECT_EQ(drawnBody(0).texture("_DetailAlbedoMap"), dm().roughtexture);
    EXPECT_EQ(showroomPaint().texture("_DetailAlbedoMap"), nullptr) << "the asset stays clean";
    EXPECT_EQ(showroomPaint().getFloat("_Metallic"), 0.2f);

    startLevel(1, 0, 0);
    EXPECT_EQ(showroomPaint().getFloat("_Metallic"), 1.0f) << "every user of the asset turns clean";
    EXPECT_TRUE(showroomPaint().isKeywordEnabled("_EMISSION"));
    EXPECT_EQ(showroomPaint().getFloat("_Glossiness"), 1.0f);
    // Bus 1 is not the bus being driven here. It changes because it draws with the same asset,
    // while bus 2 keeps 0.2 in its separate material.
    EXPECT_EQ(drawnBody(1).getFloat("_Metallic"), 1.0f) << "bus 1 shares the paint";
    EXPECT_EQ(drawnBody(2).getFloat("_Metallic"), 0.2f) << "bus 2 has its own";
}

TEST_F(DestroymeTest, TheRouteAndParkingIntroLastsSevenSecondsOnTheWashCamera) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        startLevel(mode, 1, 2);
        EXPECT_TRUE(hook(2, "Camerawash").activeSelf());
        EXPECT_TRUE(introShowing());
        // Stopping one frame short and then taking a single step pins the end of the intro to an
        // exact frame. A wait that is one frame too long or too short fails.
        step(kFrames7s - 1);
        EXPECT_TRUE(introShowing()) << "one frame before 7 s";
        EXPECT_TRUE(hook(2, "Camerawash").activeSelf());
        step();
        expectDriving(2);
        // finished() has to be true for an empty handle as well, since mode 0 starts its intro
        // without filling startupmode1.
        EXPECT_EQ(dm().startupmode1.finished(), true);
    }
}

TEST_F(DestroymeTest, TheSchoolIntroLastsTwelveSecondsOnTheIntroCamera) {
    startLevel(2, 0, 0);
    EXPECT_TRUE(introShowing());
    // This intro uses the director's camera instead of the wash camera on the bus, and the vehicle
    // camera stays off until the intro ends.
    EXPECT_TRUE(gps().cameragameplay->activeSelf());
    EXPECT_FALSE(gps().rcccamera->activeSelf());
    step(kFrames12s - 1);
    EXPECT_TRUE(gps().cameragameplay->activeSelf());
    step();
    expectDriving(0);
}

TEST_F(DestroymeTest, SkippingEndsTheIntroAtOnceAndAfterTheIntroChangesNothing) {
    // The modes cover both ways an intro is held: mode 0 leaves startupmode1 empty, modes 1 and 2
    // fill it. Skipping must stop the routine in either case.
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        startLevel(mode, 1, 0);
        step(10);
        dm().stopstartupcoroutinemode1();
        expectDriving(0);
        EXPECT_EQ(engine->routines().runningCount(dm()), 0u);
        // Twelve seconds is longer than either intro, so a routine that survived the skip would
        // have run to its end by now.
        step(kFrames12s);
        expectDriving(0);
        dm().stopstartupcoroutinemode1();  // after the intro
        expectDriving(0);
    }
}

TEST_F(DestroymeTest, SkippingAlsoStopsARunningLoadingBar) {
    startLevel(0, 1, 0);
    dm().restart();
    // The first frame after the press shows 0%, so the twentieth shows 19%. The text must still
    // read 19% after the 200 frames that follow the skip.
    step(20);
    dm().stopstartupcoroutinemode1();
    step(200);
    EXPECT_EQ(engine->sceneLoadCount(), 1u);
    EXPECT_EQ(text("Canvas/loading/percentage_txt"), "19%");
    dm().restart();  // the stopped bar does not block a new one
    // 101 frames show 0% to 100% and the next one brings in the scene. The count of 2 is the first
    // start plus this restart.
    step(102);
    EXPECT_EQ(engine->sceneLoadCount(), 2u);
}

TEST_F(DestroymeTest, HomePressedTwiceLoadsTheMenuOnce) {
    startLevel(0, 1, 0);
    dm().home();
    step(5);
    dm().home();
    // A bar needs 102 frames, so 120 would be enough even for one begun by the second press. The
    // expected 2 loads are the level start and the menu.
    step(120);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(engine->sceneLoadCount(), 2u);
}

TEST_F(DestroymeTest, ChangeMusicPlaysATrackAndTenIsSilence) {
    startLevel(0, 1, 0);
    destroyme& m = dm();
    m.ChangeMusic(2);
    EXPECT_EQ(m.Music_Source->clip(), m.MusicSound[2]);
    EXPECT_TRUE(m.Music_Source->isPlaying());
    const std::size_t starts = audio->started.size();
    // 10 is outside the five tracks yet stops the music without an error, whereas kTracks, the
    // first index past the end, is reported as an IndexError.
    m.ChangeMusic(10);
    EXPECT_FALSE(m.Music_Source->isPlaying());
    step(30);
    EXPECT_FALSE(m.Music_Source->isPlaying());
    EXPECT_EQ(audio->started.size(), starts) << "nothing plays";
    // guard turns the failure of the call into an error line, which lets the test read the message
    // and carry on.
    engine->guard(nullptr, "test", [&] { m.ChangeMusic(kTracks); });
    EXPECT_TRUE(loggedError("IndexError: index 5 is outside MusicSound (5 entries)"));
    EXPECT_FALSE(m.Music_Source->isPlaying());
}

TEST_F(DestroymeTest, TheHornPlaysTheChosenHornOfBusesZeroToThreeAndAnyOtherBusKeepsItsClip) {
    startLevel(0, 1, 0);
    destroyme& m = dm();
    const destroyme::ClipList* lists[] = {&m.bus1horn, &m.bus2horn, &m.bus3horn, &m.bus4horn};
    for (int bus = 0; bus < 4; ++bus) {
        SCOPED_TRACE(bus);
        // The saved bus is changed while the level runs, so hornsound has to read it at the time
        // of the call. If kHorns is 3, buses 0 to 3 use horns 1, 2, 0 and 1, so a mix-up of bus
        // and horn index shows.
        prefs.setInt("currentbus", bus);
        prefs.setInt(SaveKeys::hornPlay(bus), (bus + 1) % kHorns);
        m.hornsound();
        EXPECT_EQ(m.hornAudiosource->clip(), (*lists[bus])[(bus + 1) % kHorns]);
        EXPECT_TRUE(m.hornAudiosource->isPlaying());
    }
    prefs.setInt("currentbus", 5);
    // The source still holds the clip from the last pass of the loop, the horn of bus 3. With no
    // list for bus 5, that clip is played once more.
    const auto held = m.hornAudiosource->clip();
    const long before = audio->count(held);
    m.hornsound();
    EXPECT_EQ(m.hornAudiosource->clip(), held);
    EXPECT_EQ(audio->count(held), before + 1) << "bus 5 plays what the source holds";

    prefs.setInt("currentbus", 2);
    prefs.setInt("hornplay2", 9);
    engine->guard(nullptr, "test", [&] { m.hornsound(); });
    EXPECT_TRUE(loggedError("IndexError: index 9 is outside horns of the bus (3 entries)"));
}

TEST_F(DestroymeTest, TheMusicPanelToggleShowsTheStateBeforeInvertingIt) {
    startLevel(0, 1, 0);
    destroyme& m = dm();
    const long clicks = audio->count(sound().buttonClick);
    // MusicOpen is false at the start. The call applies it to the panel and then inverts it, so
    // the first press leaves the panel hidden and the second one shows it.
    m.OpenMusicPannel();
    EXPECT_FALSE(m.MusicPannel->activeSelf());
    EXPECT_TRUE(m.MusicOpen);
    m.OpenMusicPannel();
    EXPECT_TRUE(m.MusicPannel->activeSelf());
    EXPECT_FALSE(m.MusicOpen);
    EXPECT_EQ(audio->count(sound().buttonClick), clicks + 2);
}

TEST_F(DestroymeTest, PauseShowsThePanelAndBannerButTheLevelRunsOn) {
    startLevel(0, 1, 0);
    destroyme& m = dm();
    m.pausepanel();
    settle();
    EXPECT_TRUE(m.pause->activeSelf());
    EXPECT_FALSE(m.map->activeSelf());
    // The time scale stays at 1, so the intro keeps counting behind the panel and is over after
    // seven seconds of frames.
    EXPECT_EQ(engine->time().timeScale(), 1.0);
    step(kFrames7s);
    expectDriving(0);  // the intro ended behind the pause panel
    m.resume();
    settle();
    EXPECT_FALSE(m.pause->activeSelf());
    EXPECT_TRUE(m.map->activeSelf());
    // Only the bottom left banner belongs to the pause panel, so banners in other places may stay
    // visible after resuming.
    for (const auto& b : ads().visibleBanners()) EXPECT_NE(b.position, AdPosition::BottomLeft);
}

TEST_F(DestroymeTest, RestartAndHomeRunTheBarToTheirScene) {
    struct Case {
        void (destroyme::*press)();
        int scene;
    };
    for (const Case& c : std::vector<Case>{{&destroyme::restart, 2}, {&destroyme::home, 1}}) {
        SCOPED_TRACE(c.scene);
        startLevel(1, 1, 0);
        destroyme& m = dm();
        const long clicks = audio->count(sound().buttonClick);
        (m.*c.press)();
        EXPECT_FALSE(m.map->activeSelf());
        EXPECT_TRUE(m.loadingpanel->activeSelf());
        EXPECT_EQ(audio->count(sound().buttonClick), clicks + 1);
        EXPECT_EQ(sound().musicSource->clip(), sound().loading);
        // Both ends are included: 101 frames, during which the gameplay scene is still active.
        // ASSERT stops at the first wrong text instead of repeating the failure on each later
        // frame.
        for (int v = 0; v <= 100; ++v) {
            step();
            ASSERT_EQ(text("Canvas/loading/percentage_txt"), std::to_string(v) + "%");
        }
        EXPECT_EQ(engine->activeSceneIndex(), 2);
        const std::uint64_t loads = engine->sceneLoadCount();
        // This step replaces the scene, so m must not be used after it. A restart goes from scene
        // 2 to scene 2, which makes the load count the only sign that it happened.
        step();
        EXPECT_EQ(engine->activeSceneIndex(), c.scene);
        EXPECT_EQ(engine->sceneLoadCount(), loads + 1);
    }
}

TEST_F(DestroymeTest, TheGaragesBrowsedBusDrivesWhileTheSavedBusGivesLookPassengersAndHorn) {
    // A menu that showed bus 3 last, gone before its first frame.
    GameObject& menu = engine->createObject("menu");
    // The component is added to an inactive object, so currentcar already holds 3 when the object
    // is first activated.
    menu.setActive(false);
    menu.addComponent<MainmenuScript>().currentcar = 3;
    menu.setActive(true);
    menu.setActive(false);
    startLevel(0, 5, 1);
    destroyme& m = dm();
    EXPECT_EQ(m.selectedBus(), 3);
    EXPECT_TRUE(m.bus[3]->activeSelf());
    EXPECT_FALSE(m.bus[1]->activeSelf());
    EXPECT_EQ(m.bus[3]->getComponent<VehicleController>()->maxspeed, 110.0f);
    EXPECT_NEAR(
        glm::distance(m.bus[3]->transform().position(), gps().position[5]->transform().position()),
        0.0f, 0.05f);
    // Level 5 carries passengers, and they appear on saved bus 1 although bus 3 is the one on the
    // road.
    EXPECT_TRUE(hook(1, "PASSENGER").activeSelf());
    EXPECT_FALSE(hook(3, "PASSENGER").activeSelf());
    m.speed(60);
    EXPECT_EQ(m.bus[3]->getComponent<VehicleController>()->maxspeed, 60.0f);
    m.hornsound();
    // The horn lists are numbered from 1 and the buses from 0, so saved bus 1 sounds its horn from
    // bus2horn.
    EXPECT_EQ(m.hornAudiosource->clip(), m.bus2horn[0]);
}

TEST_F(DestroymeTest, SpeedCapsTheSelectedBus) {
    startLevel(0, 1, 3);
    dm().speed(80);
    EXPECT_EQ(dm().bus[3]->getComponent<VehicleController>()->maxspeed, 80.0f);
}

TEST_F(DestroymeTest, RouteLevelsTurnAutomaticGearOn) {
    VehiclePackage::of(*engine).settings().automaticGear = false;
    // The setting survives a scene load. Mode 1 must go first to show that it leaves the value
    // alone, because the route level then switches it on.
    startLevel(1, 1, 0);
    EXPECT_FALSE(VehiclePackage::of(*engine).settings().automaticGear);
    startLevel(0, 1, 0);
    EXPECT_TRUE(VehiclePackage::of(*engine).settings().automaticGear);
}

TEST_F(DestroymeTest, ABusIndexOutsideTheBusesIsAnErrorLineAndTheLevelStillStarts) {
    startLevel(0, 1, 7);
    EXPECT_TRUE(loggedError("IndexError: index 7 is outside bus (5 entries)"));
    // The failed lookup must not cut the rest of the start short. ASSERT guards the lines below,
    // which go through this reference.
    ASSERT_TRUE(destroyme::dm);
    EXPECT_EQ(dm().Music_Source->clip(), dm().MusicSound[3]);
    EXPECT_TRUE(dm().xspeed->activeSelf());
}

TEST_F(DestroymeTest, TheSharedReferencesAreEmptyOnceTheirSceneIsGone) {
    startLevel(0, 1, 0);
    object("Canvas/objective").setActive(true);
    step();
    // The references are first shown to be set, since finding them empty after the load would
    // otherwise prove nothing.
    ASSERT_TRUE(destroyme::dm);
    ASSERT_TRUE(GameplayScript::gps);
    ASSERT_TRUE(DisplayText::dt);
    engine->loadSceneAsync(1);
    step();
    EXPECT_FALSE(destroyme::dm);
    EXPECT_FALSE(GameplayScript::gps);
    EXPECT_FALSE(DisplayText::dt);
}

}  // namespace
}  // namespace bl::test
