/*
 * Tests which map and player the minimap starts with, and how the small scripts around the cameras
 * behave. The minimap tests save a mode, level and bus, load a scene with a hand-filled destroyme,
 * and read the result from the navigation component. The camera tests place an icon, a flying
 * camera or a single box and step the engine for a known number of frames. Tests with a table load
 * a new scene for each row on the same engine, so pointers into the scene are set again by each
 * load.
 */
#include <gtest/gtest.h>

#include <set>

#include "level/MinimapSetup.h"
#include "level/StayInside1.h"
#include "level/destroyme.h"
#include "level/layercamera.h"
#include "level/updatecamera.h"
#include "platform/minimap/MapProfile.h"
#include "platform/minimap/MinimapNavigation.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "shell/SaveKeys.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// The manager's minimap fields (its own first frame is not run: it sits on an inactive object)
// and the minimap system with the game's set-up.
class MinimapSetupTest : public EngineFixture {
  protected:
    // Saves the choices before loading, because MinimapSetup makes its decision from them while
    // the scene starts up.
    void start(int mode, int level, int bus) {
        prefs.setInt(SaveKeys::kMode, mode);
        if (mode >= 0 && mode < SaveKeys::kModeCount)
            prefs.setInt(SaveKeys::selectedLevel(mode), level);
        prefs.setInt(SaveKeys::kCurrentBus, bus);
        loadScene([this](Scene& s) {
            GameObject& holder = s.createRoot("destroyme");
            holder.setActive(false);
            destroyme& dm = holder.addComponent<destroyme>();
            // Set by hand, so that the set-up can reach the manager's fields although the manager
            // itself never starts here.
            destroyme::dm = dm;
            // Each profile is an object of its own, which lets profileInUse recognise it by its
            // pointer.
            for (int i = 0; i < 4; ++i) {
                dm.profile.push_back(std::make_shared<MapProfile>());
                dm.profile.back()->mapImage = Texture::solid("map", {1, 1, 1, 1});
            }
            for (int i = 0; i < 5; ++i)
                dm.bus.emplace_back(s.createRoot("bus" + std::to_string(i)));
            dm.map = s.createRoot("map");
            GameObject& system = s.createRoot("MinimapSystem");
            // The navigation component is made first because the set-up needs a reference to it.
            // Each load points nav at the component of the newest scene.
            nav = &system.addComponent<MinimapNavigation>();
            system.addComponent<MinimapSetup>().navigation = *nav;
        });
    }
    destroyme& dm() { return *destroyme::dm; }
    // Compares pointers and not contents. The result is -1 when the navigation has no profile,
    // since none of the entries is null.
    int profileInUse() {
        for (std::size_t i = 0; i < dm().profile.size(); ++i)
            if (dm().profile[i] == nav->mapProfile) return static_cast<int>(i);
        return -1;
    }
    MinimapNavigation* nav = nullptr;
};

// Of the route levels in the table only 2, 7 and 8 get the second map, and levels outside the ten,
// 10 and -1, fall back to the first. The parking mode has a profile as well, but its map object is
// hidden.
TEST_F(MinimapSetupTest, EachModeAndRouteLevelGetsItsProfileAndTheChosenBus) {
    struct Row {
        int mode, level, profile;
        bool shown;
    } rows[] = {
        {0, 0, 0, true},  {0, 1, 0, true},  {0, 2, 1, true},  {0, 3, 0, true},
        {0, 4, 0, true},  {0, 5, 0, true},  // plays in the second district, yet keeps the first map
        {0, 6, 0, true},  {0, 7, 1, true},  {0, 8, 1, true},  {0, 9, 0, true},
        {0, 10, 0, true}, {0, -1, 0, true}, {1, 0, 1, false}, {1, 5, 1, false},
        {2, 0, 2, true},  {2, 4, 2, true},  {3, 0, 3, true},  {3, 2, 3, true},
    };
    for (const Row& r : rows) {
        // Spreads the rows over the five buses. The added 5 keeps the index from going negative:
        // level -1 gives 4, where -1 % 5 alone would give -1, and level 7 gives 12 % 5 = 2.
        const int bus = (r.level + 5) % 5;
        start(r.mode, r.level, bus);
        EXPECT_EQ(profileInUse(), r.profile) << "mode " << r.mode << " level " << r.level;
        // The choice is also checked without a scene, which separates a wrong choice from a right
        // one that was not passed on.
        EXPECT_EQ(MinimapSetup::profileFor(r.mode, r.level), r.profile);
        EXPECT_EQ(dm().map->activeSelf(), r.shown) << "mode " << r.mode;
        EXPECT_EQ(nav->playerTransform.get(), dm().bus[static_cast<std::size_t>(bus)].get());
        EXPECT_TRUE(nav->reading().ready);  // the package's start-up ran with these values
        EXPECT_EQ(engine->log().errorCount(), 0u);
    }
}

// The manager has four profiles, 0 to 3, so mode 4 reads one past the end. The profile stays
// unset, and the minimap then reports that on its own line.
TEST_F(MinimapSetupTest, AModeWithoutAProfileIsOneIndexErrorAndNoMap) {
    start(4, 0, 0);
    EXPECT_TRUE(loggedError("IndexError"));
    EXPECT_FALSE(nav->mapProfile);
    EXPECT_TRUE(loggedError("Minimap: no map profile set"));
}

class CameraHelpersTest : public EngineFixture {
  protected:
    // Runs in the constructor, so the render system is in place before a test loads its first
    // scene. This relies on the base class having made the engine in its own constructor.
    CameraHelpersTest() {
        engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
    }
};

// Positions are relative to the camera at x = 100: an icon at 130 is pulled in to 120, one at 115
// stays, and one at 120, exactly on the limit, stays too.
TEST_F(CameraHelpersTest, AnIconStaysWithinItsSizeOfTheMinimapCameraAfterHalfASecond) {
    struct Row {
        float from;  // metres east of the camera's centre
        float expected;
    } rows[] = {{30.0f, 20.0f}, {15.0f, 15.0f}, {20.0f, 20.0f}};
    for (const Row& r : rows) {
        StayInside1* icon = nullptr;
        loadScene([&](Scene& s) {
            GameObject& cam = s.createRoot("minimapcam");
            cam.setTag("MinimapCamera");
            // The camera is half a unit higher than the icon. If that height counted, the third
            // row's distance would be 20.006, and the icon would move by about 0.006, more than
            // the tolerance allows. The expected values hold only for a distance measured across
            // the ground.
            cam.transform().setPosition({100.0f, 50.5f, 0.0f});
            GameObject& zone = s.createRoot("zone");
            zone.transform().setPosition({100.0f + r.from, 0.0f, 0.0f});
            GameObject& g = zone.createChild("icon");
            g.transform().setPosition({100.0f + r.from, 50.0f, 0.0f});
            icon = &g.addComponent<StayInside1>();
            icon->MinimapSize = 20.0f;
        });
        step(20);  // a third of a second: not yet
        EXPECT_FALSE(icon->gotCamera);
        EXPECT_NEAR(icon->transform().position().x, 100.0f + r.from, 1e-4f);
        // Now 40 frames have run, about 0.67 s, which is past the half second.
        step(20);
        ASSERT_TRUE(icon->gotCamera);
        const glm::vec3 at = icon->transform().position();
        EXPECT_NEAR(at.x, 100.0f + r.expected, 1e-3f) << r.from;
        EXPECT_NEAR(at.y, 50.0f, 1e-4f);
        EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    }
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

// The new place is about 11.2 units from the camera, well inside the limit of 20, so the icon must
// follow exactly and is not held back at the edge.
TEST_F(CameraHelpersTest, AnIconFollowsItsParentAcrossTheGroundAtItsOwnHeight) {
    GameObject* zone = nullptr;
    StayInside1* icon = nullptr;
    loadScene([&](Scene& s) {
        GameObject& cam = s.createRoot("minimapcam");
        cam.setTag("MinimapCamera");
        cam.transform().setPosition({0.0f, 50.5f, 0.0f});
        zone = &s.createRoot("zone");
        GameObject& g = zone->createChild("icon");
        g.transform().setLocalPosition({0.0f, 50.0f, 0.0f});
        icon = &g.addComponent<StayInside1>();
        icon->MinimapSize = 20.0f;
    });
    // Long enough for the icon to have its camera before the parent moves.
    step(40);
    zone->transform().setPosition({-10.0f, 0.0f, 5.0f});
    step();
    const glm::vec3 at = icon->transform().position();
    EXPECT_NEAR(at.x, -10.0f, 1e-4f);
    EXPECT_NEAR(at.y, 50.0f, 1e-4f);
    EXPECT_NEAR(at.z, 5.0f, 1e-4f);
}

// 60 frames are one second, twice the wait before the icon looks for its camera. The message has
// to be a warning, since the error count must stay at zero.
TEST_F(CameraHelpersTest, WithoutAMinimapCameraTheIconWarnsOnceAndStays) {
    loadScene(
        [](Scene& s) { s.createRoot("zone").createChild("icon").addComponent<StayInside1>(); });
    step(60);
    EXPECT_TRUE(logged("StayInside1: no object tagged MinimapCamera"));
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(CameraHelpersTest, TheFlightSettlesOnASingleViewpointAndCyclesThroughSeveral) {
    updatecamera* flight = nullptr;
    std::vector<GameObject*> views;
    // Loads a scene with the given number of viewpoints, 10 units apart and each turned 90 degrees
    // from the last. The list is emptied first, as its pointers belong to the scene loaded before.
    auto build = [&](int count) {
        views.clear();
        loadScene([&, count](Scene& s) {
            for (int i = 0; i < count; ++i) {
                GameObject& v = s.createRoot("view" + std::to_string(i));
                v.transform().setPositionAndRotation({10.0f * (i + 1), 5.0f, 0.0f},
                                                     Transform::fromEuler({0, 90.0f * i, 0}));
                views.push_back(&v);
            }
            GameObject& cam = s.createRoot("cam");
            // The camera stays off until its speed and viewpoints are filled in, so that it does
            // not start with an empty list.
            cam.setActive(false);
            flight = &cam.addComponent<updatecamera>();
            flight->speed = 3.0f;
            for (GameObject* v : views) flight->positions.emplace_back(*v);
            cam.setActive(true);
        });
    };
    build(1);
    step(300);
    // With one viewpoint the next index has to come round to 0 again and never reach 1, which
    // would be past the end.
    EXPECT_EQ(flight->currentPositionIndex, 0);
    EXPECT_NEAR(glm::length(flight->transform().position() - views[0]->transform().position()),
                0.0f, 0.01f);
    EXPECT_TRUE(logged(updatecamera::kStepLine));
    build(2);
    // Collects each index seen in ten seconds of flight. Comparing the whole set shows that both
    // viewpoints were headed for and that no other index came up.
    std::set<int> visited;
    for (int i = 0; i < 600; ++i) {
        step();
        visited.insert(flight->currentPositionIndex);
    }
    EXPECT_EQ(visited, (std::set<int>{0, 1}));
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(CameraHelpersTest, LayerDistancesCullFarThingsOnTheirLayersOnly) {
    const auto d = layercamera::distances();
    for (int layer = 0; layer < Camera::kLayers; ++layer) {
        // Zero means that the layer has no limit of its own and only the camera's far plane
        // applies.
        const float expected = layer == 10   ? 300.0f
                               : layer == 11 ? 200.0f
                               : layer == 12 ? 500.0f
                               : layer == 13 ? 600.0f
                                             : 0.0f;
        EXPECT_EQ(d[static_cast<std::size_t>(layer)], expected) << layer;
    }
    // The limited layers have one row on each side of their limit. The last two rows show that
    // other layers are drawn at distances where layers 10 to 13 would be culled.
    struct Row {
        int layer;
        float distance;
        bool drawn;
    } rows[] = {{10, 250, true}, {10, 350, false}, {11, 150, true}, {11, 250, false},
                {12, 450, true}, {12, 550, false}, {13, 580, true}, {13, 650, false},
                {0, 650, true},  {9, 850, true}};
    for (const Row& r : rows) {
        loadScene([&](Scene& s) {
            GameObject& cam = s.createRoot("cam");
            // The far plane at 900 lies beyond every distance in the table, so a box that is not
            // drawn was culled by its layer.
            cam.addComponent<Camera>().setClipPlanes(0.3f, 900.0f);
            cam.addComponent<layercamera>();
            GameObject& thing = s.createRoot("thing");
            thing.setLayer(r.layer);
            thing.transform().setPosition({0.0f, 0.0f, r.distance});
            thing.addComponent<MeshRenderer>(MeshBuilder().box({1, 1, 1}).build("box"),
                                             std::make_shared<Material>("m"));
        });
        step();
        auto& render = *engine->system<RenderSystem>();
        render.render();
        // The box is the only thing in the scene with a renderer, so the count is either 1 or 0.
        EXPECT_EQ(render.lastStats().drawn, r.drawn ? 1 : 0)
            << "layer " << r.layer << " at " << r.distance;
    }
}

}  // namespace
}  // namespace bl::test
