/*
 * Runs the gameplay scene and checks the minimap, the chase camera's culling, the moving traffic
 * and the waiting passengers. A test first calls start, then reads live objects by path or through
 * destroyme::dm; another start loads the scene anew, so references must be taken again after it.
 * The traffic tests step frame by frame and measure the gap between car and bus, while the seed
 * test compares text snapshots of the district.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level/StayInside1.h"
#include "level/busmove.h"
#include "level/destroyme.h"
#include "level/trigrandomaudio.h"
#include "platform/minimap/MinimapNavigation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "scenes/BusPrefabs.h"
#include "scenes/SceneLayers.h"
#include "tests/scenes/GameplaySceneFixture.h"

namespace bl::test {
namespace {

constexpr const char* kTraffic = "enviromet/enviromet0/Ambient/TrafficSets/movingtraffic0";

class GameplayWorldTest : public GameplaySceneFixture {
  protected:
    destroyme& dm() { return *destroyme::dm; }
    MinimapNavigation& nav() { return *object("MinimapSystem").getComponent<MinimapNavigation>(); }
    // Where every moving vehicle and waiting passenger of the first district is.
    std::map<std::string, std::string> world() {
        std::map<std::string, std::string> out;
        GameObject& ambient = object("enviromet/enviromet0/Ambient");
        for (busmove* m : ambient.getComponentsInChildren<busmove>()) {
            const glm::vec3 p = m->transform().position();
            // The parent's name is part of the key because sets may reuse vehicle names, as in
            // "vehicle0@movingtraffic0"; with the bare name a later vehicle would overwrite an
            // earlier one. Height and rotation are not recorded.
            out[m->gameObject().name() + "@" + m->gameObject().parent()->name()] =
                std::to_string(p.x) + " " + std::to_string(p.z);
        }
        for (const auto& group : ambient.children())
            for (const auto& person : group->children())
                if (person->name().rfind("passenger", 0) == 0)
                    out[group->name() + "/" + person->name()] = person->activeSelf() ? "on" : "off";
        return out;
    }
};

TEST_F(GameplayWorldTest, TheMinimapFollowsTheChosenBusWithTheRouteMapAndItsTargets) {
    start(0, 0, 2);
    EXPECT_EQ(nav().mapProfile, dm().profile[0]);
    EXPECT_EQ(nav().playerTransform.get(), dm().bus[2].get());
    ASSERT_TRUE(nav().minimapCamera);
    EXPECT_TRUE(nav().minimapCamera->targetTexture());
    EXPECT_TRUE(nav().reading().ready);
    EXPECT_FALSE(nav().targets.empty());
    for (const auto& t : nav().targets) {
        GameObject* icon = t.object->findChild("minimapicon");
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->getComponent<StayInside1>());
        EXPECT_EQ(icon->layer(), SceneLayers::kMinimapIcons);
    }
    Camera& chase = *object("RCCCamera").getComponent<Camera>();
    EXPECT_FLOAT_EQ(chase.cullDistance(10), 300.0f);
    EXPECT_FLOAT_EQ(chase.cullDistance(13), 600.0f);
    // A layer without a distance of its own falls back to the far clip plane.
    EXPECT_FLOAT_EQ(chase.cullDistance(0), chase.farClip());
    EXPECT_EQ(chase.cullingMask() & (1u << SceneLayers::kMinimapIcons), 0u);
    EXPECT_TRUE(dm().map->activeSelf());
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(GameplayWorldTest, ParkingStartsWithoutTheMinimapAndAResumeShowsIt) {
    start(1, 0);
    EXPECT_FALSE(dm().map->activeSelf());
    EXPECT_EQ(nav().mapProfile, dm().profile[1]);
    // The map is off at this point, so resume has to switch it on rather than restore what was
    // there before the pause.
    dm().pausepanel();
    dm().resume();
    EXPECT_TRUE(dm().map->activeSelf());
}

TEST_F(GameplayWorldTest, TheRaceModeUsesTheFourthProfile) {
    start(3, 0);
    EXPECT_EQ(nav().mapProfile, dm().profile[3]);
}

TEST_F(GameplayWorldTest, TrafficStopsBehindThePlayerBusWithoutEverTouchingIt) {
    start(0, 0, 0);
    GameObject& bus = *dm().bus[0];
    GameObject& car = object(std::string(kTraffic) + "/vehicle0");
    // On the car's lane, 29 m ahead of it, facing the way it drives.
    bus.transform().setPositionAndRotation({-37.0f, BusPrefabs::kVehicleRestHeight, 0.0f},
                                           Transform::fromEuler({0.0f, 0.0f, 0.0f}));
    bus.getComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
    // Offset from the bus's centre to its rear, negative because the bus faces +z. With a 10 m
    // body and the bus at z = 0 the rear is at -5; a car at z = -29 has its front 2.15 further on
    // at -26.85, so the gap starts at 21.85.
    const float busBack = -0.5f * BusPrefabs::bodySize(0).z;
    float nearest = 1e9f;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        step();
        const float gap =
            bus.transform().position().z + busBack - (car.transform().position().z + 2.15f);
        nearest = std::min(nearest, gap);
        ASSERT_GT(gap, 0.0f) << "frame " << frame;
    }
    // It sees the bus down the street at once (its look has no length limit) and waits there.
    EXPECT_GT(nearest, busmove::kHoldGap);
    // Nearly at rest and still on its lane at the end: the car waited behind the bus and did not
    // drive round it.
    EXPECT_LT(glm::length(car.getComponent<Rigidbody>()->velocity()), 0.5f);
    EXPECT_NEAR(car.transform().position().x, -37.0f, 0.5f);
}

TEST_F(GameplayWorldTest, ABusPulledOutInFrontOfACarIsNeverDrivenInto) {
    start(0, 0, 0);
    GameObject& bus = *dm().bus[0];
    GameObject& car = object(std::string(kTraffic) + "/vehicle0");
    runSeconds(2.0);  // the car is on its way north
    const glm::vec3 at = car.transform().position();
    // The position below is the gap formula solved for the bus's centre. With the car at z = 10
    // and a 10 m body, busBack is -5 and the centre lands at 20.15, which puts the rear at 15.15,
    // 3 m from the car's front at 12.15.
    const float busBack = -0.5f * BusPrefabs::bodySize(0).z;
    // The bus appears 3 m ahead of the car's front, as when it pulls out of a side street.
    bus.transform().setPositionAndRotation(
        {-37.0f, BusPrefabs::kVehicleRestHeight, at.z + 2.15f + 3.0f - busBack},
        Transform::fromEuler({0.0f, 0.0f, 0.0f}));
    bus.getComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
    for (int frame = 0; frame < 60 * 6; ++frame) {
        step();
        const float gap =
            bus.transform().position().z + busBack - (car.transform().position().z + 2.15f);
        ASSERT_GT(gap, 0.0f) << "frame " << frame;
    }
    EXPECT_LT(glm::length(car.getComponent<Rigidbody>()->velocity()), 0.5f);
}

TEST_F(GameplayWorldTest, TheSameSeedGivesTheSameTrafficAndPassengers) {
    auto run = [&](std::uint32_t seed) {
        // Seeded before start, so that random draws made while the scene is built repeat as well
        // as those made while it runs.
        engine->random().seed(seed);
        start(0, 0, 0);
        runSeconds(8.0);
        return world();
    };
    const auto first = run(7);
    // Two empty snapshots would compare equal and prove nothing. The second run reuses the same
    // engine, so state left over from the first would show up as a difference.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(GameplayWorldTest, ThePlayerBusesSwitchTheDistrictsTrafficSets) {
    start(0, 0, 0);
    for (const auto& bus : dm().bus) {
        auto* audio = bus->getComponent<trigrandomaudio>();
        ASSERT_TRUE(audio);
        // Guards the indexes below. The loop covers the buses that were not chosen too, and they
        // must refer to the same starting state: first set on, second off.
        ASSERT_EQ(audio->traffic.size(), 4u);
        EXPECT_TRUE(audio->traffic[0]->activeSelf());
        EXPECT_FALSE(audio->traffic[1]->activeSelf());
    }
}

}  // namespace
}  // namespace bl::test
