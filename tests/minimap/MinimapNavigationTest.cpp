/*
 * Checks the minimap at two levels. The static functions of MinimapNavigation, MapProfile and
 * CompassBar are first called with plain numbers, so their geometry can be worked out by hand. The
 * component then runs in a scene with a camera on a null render backend, where build() creates the
 * objects, connects them and steps one frame before a test looks at the reading. Camera, map
 * object and component pointers are null until build() has run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/minimap/CompassBar.h"
#include "platform/minimap/MapProfile.h"
#include "platform/minimap/MinimapNavigation.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// A square of 400 by 400 units around the origin. With a view radius of 50, the view's centre can
// move between -150 and 150 on each axis before the view would pass an edge.
MapProfile town() {
    MapProfile p;
    p.worldMin = {-200.0f, -200.0f};
    p.worldMax = {200.0f, 200.0f};
    p.viewRadius = 50.0f;
    return p;
}

TEST(MinimapReadingTest, FollowsThePlayerInsideTheBoundsAndPutsFarTargetsOnTheRim) {
    const MapProfile p = town();
    // The world's x and z become the map's x and y. The icon is the player's distance from the
    // view's centre in view radii: in the second row the centre stops at (150, -150), so the icon
    // sits at (190 - 150) / 50 = 0.8 and (-195 + 150) / 50 = -0.9.
    struct Row {
        glm::vec3 player;
        glm::vec2 center, icon;
    } rows[] = {
        {{10, 0, 20}, {10, 20}, {0, 0}},               // well inside: centred on the player
        {{190, 0, -195}, {150, -150}, {0.8f, -0.9f}},  // near a corner: the view stops at the edge
        {{-150, 0, 0}, {-150, 0}, {0, 0}},             // exactly one view radius from the edge
    };
    for (const Row& r : rows) {
        const MinimapReading m = MinimapNavigation::read(p, r.player, 0.0f, {});
        EXPECT_NEAR(m.center.x, r.center.x, 1e-3f);
        EXPECT_NEAR(m.center.y, r.center.y, 1e-3f);
        EXPECT_NEAR(m.player.x, r.icon.x, 1e-3f);
        EXPECT_NEAR(m.player.y, r.icon.y, 1e-3f);
    }
    const glm::vec4 green{0, 1, 0, 1};
    // The first target is 20 / 50 = 0.4 of a radius east and keeps its place. The second would be
    // at -150 / 50 = -3, far outside the view, so it is pulled in to the rim.
    const MinimapReading m =
        MinimapNavigation::read(p, {0, 0, 0}, 0.0f, {{{20, 0, 0}, green}, {{0, 0, -150}, green}});
    ASSERT_EQ(m.markers.size(), 2u);
    EXPECT_FALSE(m.markers[0].onEdge);
    EXPECT_NEAR(m.markers[0].offset.x, 0.4f, 1e-4f);
    EXPECT_TRUE(m.markers[1].onEdge);  // south, beyond the rim: on the rim, same bearing
    EXPECT_NEAR(m.markers[1].offset.y, -MinimapNavigation::kMarkerRim, 1e-4f);
    EXPECT_NEAR(m.markers[1].offset.x, 0.0f, 1e-4f);
}

TEST(MinimapReadingTest, ANarrowMapStaysCentredAndTheImageRowsRunFromNorth) {
    MapProfile p = town();
    p.worldMin = {-30.0f, 0.0f};
    p.worldMax = {30.0f, 400.0f};
    // The map is 60 units wide and the view 100, so no x position keeps the view inside both
    // sides, and the middle, 0, is used instead. On the other axis the player's 10 is raised to 0
    // + 50.
    const MinimapReading m = MinimapNavigation::read(p, {25, 0, 10}, 0.0f, {});
    EXPECT_NEAR(m.center.x, 0.0f, 1e-4f);   // narrower than the view: its middle
    EXPECT_NEAR(m.center.y, 50.0f, 1e-4f);  // the south edge holds the view
    // Image rows count downwards while world coordinates grow northwards, so the largest world y
    // must give v = 0.
    const glm::vec2 northWest = p.imageUv({-30.0f, 400.0f});
    const glm::vec2 southEast = p.imageUv({30.0f, 0.0f});
    EXPECT_NEAR(northWest.x, 0.0f, 1e-5f);
    EXPECT_NEAR(northWest.y, 0.0f, 1e-5f);
    EXPECT_NEAR(southEast.x, 1.0f, 1e-5f);
    EXPECT_NEAR(southEast.y, 1.0f, 1e-5f);
}

// North is +z and east is +x. West comes out as -90, not 270, so callers must expect signed
// angles.
TEST(MinimapReadingTest, HeadingIsClockwiseFromNorth) {
    EXPECT_NEAR(MinimapNavigation::headingOf({0, 0, 1}), 0.0f, 1e-4f);
    EXPECT_NEAR(MinimapNavigation::headingOf({1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(MinimapNavigation::headingOf({0, 0, -1}), 180.0f, 1e-4f);
    EXPECT_NEAR(MinimapNavigation::headingOf({-1, 0, 0}), -90.0f, 1e-4f);
}

// A mark's place is its bearing minus the heading, divided by half the bar's span: at heading 0,
// NE is at 45 / 75 = 0.6. The difference has to wrap: at heading -170, SE (135) is 305 degrees
// away by plain subtraction but belongs at -55 / 75.
TEST(CompassBarTest, ThePointFacedIsInTheMiddleAndOthersSlideWithTheHeading) {
    struct Row {
        float heading;
        std::vector<std::pair<std::string, float>> marks;
    } rows[] = {
        {0.0f, {{"N", 0.0f}, {"NE", 0.6f}, {"NW", -0.6f}}},
        {90.0f, {{"NE", -0.6f}, {"E", 0.0f}, {"SE", 0.6f}}},
        {-170.0f, {{"SE", -55.0f / 75.0f}, {"S", -10.0f / 75.0f}, {"SW", 35.0f / 75.0f}}},
    };
    for (const Row& r : rows) {
        const auto marks = CompassBar::marks(r.heading, 150.0f);
        // Comparing the size first means a mark beyond the 75 degrees on either side fails the
        // test too. The order of the marks is left open.
        ASSERT_EQ(marks.size(), r.marks.size()) << r.heading;
        for (const auto& [label, x] : r.marks) {
            auto it = std::find_if(marks.begin(), marks.end(),
                                   [&](const CompassBar::Mark& m) { return m.label == label; });
            ASSERT_NE(it, marks.end()) << label << " at " << r.heading;
            EXPECT_NEAR(it->x, x, 1e-3f) << label << " at " << r.heading;
        }
    }
}

class MinimapStartTest : public EngineFixture {
  protected:
    // The render system joins the engine before any scene is loaded, and the tests read only its
    // camera count.
    MinimapStartTest() {
        engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
    }
    // Builds a player facing east at (30, -40) with its target 40 units to the north. A null
    // profile is accepted, which the last test depends on.
    void build(std::shared_ptr<MapProfile> profile) {
        loadScene([this, profile](Scene& s) {
            GameObject& cam = s.createRoot("MinimapCamera");
            camera = &cam.addComponent<Camera>();
            GameObject& p = s.createRoot("player");
            p.transform().setPosition({30.0f, 1.0f, -40.0f});
            p.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
            GameObject& target = s.createRoot("finish");
            target.transform().setPosition({30.0f, 0.0f, 0.0f});
            mapShown = &s.createRoot("map");
            nav = &s.createRoot("MinimapSystem").addComponent<MinimapNavigation>();
            nav->mapProfile = profile;
            nav->playerTransform = p;
            nav->minimapCamera = *camera;
            nav->display = *mapShown;
            nav->targets.push_back({target, {0, 1, 0, 1}});
        });
        step();
    }
    // These point into the loaded scene, which owns the objects.
    Camera* camera = nullptr;
    GameObject* mapShown = nullptr;
    MinimapNavigation* nav = nullptr;
};

TEST_F(MinimapStartTest, ALiveProfileDrawsItsLayersFromAboveIntoATextureNorthUp) {
    auto p = std::make_shared<MapProfile>(town());
    p->layerMask = 0x0fu;
    build(p);
    ASSERT_TRUE(nav->reading().ready);
    ASSERT_TRUE(camera->targetTexture());
    EXPECT_EQ(camera->targetTexture(), nav->mapTexture());
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 50.0f);
    EXPECT_EQ(camera->cullingMask(), 0x0fu);
    EXPECT_NEAR(nav->reading().heading, 90.0f, 1e-3f);
    ASSERT_EQ(nav->reading().markers.size(), 1u);
    // The finish is 40 units north of the player, and 40 / 50 = 0.8.
    EXPECT_NEAR(nav->reading().markers[0].offset.y, 0.8f, 1e-3f);
    const glm::vec3 at = camera->transform().position();
    EXPECT_NEAR(at.x, 30.0f, 1e-3f);
    EXPECT_NEAR(at.z, -40.0f, 1e-3f);
    // North of the player is at the top of the picture, east to the right.
    const glm::ivec2 size{256, 256};
    // Screen y grows downwards, so a point to the north has a y below the middle row, 128.
    const glm::vec3 north = camera->worldToScreenPoint({30.0f, 0.0f, -10.0f}, size);
    const glm::vec3 east = camera->worldToScreenPoint({60.0f, 0.0f, -40.0f}, size);
    EXPECT_NEAR(north.x, 128.0f, 0.5f);
    EXPECT_LT(north.y, 128.0f);
    EXPECT_GT(east.x, 128.0f);
    EXPECT_NEAR(east.y, 128.0f, 0.5f);
    auto& render = *engine->system<RenderSystem>();
    int drawn = 0;
    // The statistics describe one render at a time, so the count is summed over the frames.
    for (int i = 0; i < 4; ++i) {
        step();
        render.render();
        drawn += render.lastStats().cameras;
    }
    EXPECT_EQ(drawn, 4 / MinimapNavigation::kDrawEvery);  // on every second frame
    mapShown->setActive(false);                           // a hidden minimap draws nothing
    // Four frames cover more than one drawing cycle, so a frame that is skipped anyway cannot pass
    // for a hidden map.
    for (int i = 0; i < 4; ++i) {
        step();
        render.render();
        EXPECT_EQ(render.lastStats().cameras, 0);
    }
}

// A ready-made image is handed out as the map texture itself and the camera is switched off, while
// centre and markers are still computed from the player.
TEST_F(MinimapStartTest, AMapImageProfileNeedsNoCameraAndTheSameReading) {
    auto p = std::make_shared<MapProfile>(town());
    p->mapImage = Texture::solid("map", {1, 1, 1, 1});
    build(p);
    EXPECT_EQ(nav->mapTexture(), p->mapImage);
    EXPECT_FALSE(camera->enabled());
    EXPECT_NEAR(nav->reading().center.x, 30.0f, 1e-3f);
    EXPECT_EQ(nav->reading().markers.size(), 1u);
}

TEST_F(MinimapStartTest, WithoutAProfileItSaysSoAndReadsNothing) {
    build(nullptr);
    EXPECT_TRUE(loggedError("Minimap: no map profile set"));
    EXPECT_FALSE(nav->reading().ready);
}

}  // namespace
}  // namespace bl::test
