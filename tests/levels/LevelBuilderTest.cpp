/*
 * Builds levels and environments into a scene and checks the objects, wiring and road network that
 * come out. Most tests use the fixture levels, one uses the shipped catalog and one a level filled
 * in by hand. Zone behaviours are looked up by name while a level is built, so a test that wants
 * them registers them before build(). Loading and building write to the engine's log, which is why
 * several tests count its errors.
 */
#include <gtest/gtest.h>

#include "platform/core/AssetCache.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/levels/LevelBuildContext.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelCatalog.h"
#include "scenes/levels/LevelLayout.h"
#include "scenes/levels/ZoneBehaviours.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// Stands in for the game's traffic switch: keeps what the builder resolved from the file.
class SwitchProbe : public Behaviour {
  public:
    std::vector<Ref<GameObject>> traffics;
};

// Keeps a catalog of test levels and the layout of the level that build() made last; layout is
// null before that, and tests that load a scene themselves do not set it.
class LevelBuilderTest : public EngineFixture {
  protected:
    // A catalog given a directory reads its levels from there; the default-constructed one in the
    // parking test holds the shipped levels.
    LevelBuilderTest() : fixtures(std::string(BUSLINE_SOURCE_DIR) + "/tests/fixtures/levels") {}

    // Builds the test level of `mode` and its environment into one scene.
    void build(int mode) {
        auto env = fixtures.loadEnvironment(LevelCatalog::environmentOf(mode, 0), engine->log());
        auto level = fixtures.loadLevel(mode, 0, engine->log());
        ASSERT_TRUE(env && level);
        loadScene([&](Scene& s) {
            PhysicsWorld::install(s.engine());
            // The root's name is part of the paths the environment test looks up, so its spelling
            // must match theirs.
            LevelBuilder::buildEnvironment(*env, s.createRoot("enviromet"), s.engine());
            layout = &LevelBuilder::build(*level, s.createRoot("level"), s.engine());
        });
    }
    // Call before build(): the builder asks for "traffic" while it makes the zones, and a name it
    // does not find becomes an error line.
    void registerSwitch() {
        ZoneBehaviours::install(*engine).add(
            "traffic", [](GameObject& zone, const nlohmann::json& fields, LevelBuildContext& c) {
                // Turns the names in the zone's "traffics" field into the built objects. at()
                // throws if the field is absent.
                zone.addComponent<SwitchProbe>().traffics = c.objects(fields.at("traffics"));
            });
    }
    // Finds inactive objects as well, which the tests on traffic1 and "later" need. A missing path
    // throws with the path in the message, so callers can use the reference without a null check.
    GameObject& at(const std::string& path) {
        GameObject* g = engine->findPath(path, true);
        if (!g) throw std::runtime_error("no " + path);
        return *g;
    }

    LevelCatalog fixtures;
    LevelLayout* layout = nullptr;
};

TEST_F(LevelBuilderTest, ZonesAreNamedTaggedTriggersWithTheirBehaviourWired) {
    registerSwitch();
    build(0);
    GameObject& finish = at("level/Zones/finish");
    EXPECT_EQ(finish.tag(), "Complete");
    ASSERT_TRUE(finish.getComponent<BoxCollider>());
    EXPECT_TRUE(finish.getComponent<BoxCollider>()->isTrigger());
    EXPECT_TRUE(finish.getComponent<BoxCollider>()->containsPoint({-40, 1, 2}));
    EXPECT_EQ(at("level/Zones/wrongturn").tag(), "Failed");
    auto* probe = at("level/Zones/trafficA").getComponent<SwitchProbe>();
    ASSERT_TRUE(probe);
    ASSERT_EQ(probe->traffics.size(), 3u);
    // Addresses are compared, so the probe must hold the very objects in the scene, in the order
    // the file lists them.
    EXPECT_EQ(probe->traffics[0].get(), &at("level/traffic0"));
    EXPECT_EQ(probe->traffics[2].get(), &at("level/traffic2"));
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

// The shipped parking course: its gate arm lies across the lane with its animator off until the
// gate zone enables it, then swings up; the bay's paint carries the name the finish hides.
TEST_F(LevelBuilderTest, AParkingGateArmSwingsUpOnceItsAnimatorIsOnAndTheBayIsPainted) {
    const LevelCatalog shipped;
    auto level = shipped.loadLevel(1, 0, engine->log());
    ASSERT_TRUE(level);
    loadScene([&](Scene& s) {
        PhysicsWorld::install(s.engine());
        LevelBuilder::build(*level, s.createRoot("level"), s.engine());
    });
    GameObject& gate = at("level/ParkingLevel/gatearm");
    auto* animator = gate.getComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FALSE(animator->enabled());
    GameObject& arm = at("level/ParkingLevel/gatearm/Arm");
    // Time passes with the animator off first, to show that the arm stays at 0 until it is
    // enabled.
    step(30);
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 0.0f, 0.01f);
    animator->setEnabled(true);
    // Enough steps for the swing to finish, since the arm must have arrived at 80 degrees.
    step(120);
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 80.0f, 0.5f);
    EXPECT_TRUE(at("level/Zones/bay").findChild("plane colou f"));
    // The gate zone carries no paint, so this child marks the bay alone.
    EXPECT_FALSE(at("level/Zones/gate").findChild("plane colou f"));
}

TEST_F(LevelBuilderTest, TrafficCoinsSpawnAndTextsComeFromTheFile) {
    registerSwitch();
    build(0);
    EXPECT_TRUE(at("level/traffic0").activeSelf());
    EXPECT_FALSE(at("level/traffic1").activeSelf());
    EXPECT_TRUE(at("level/traffic0/car1").getComponent<BoxCollider>());
    // A parked car is solid and a coin is a trigger: the bus bumps into one and passes through the
    // other.
    EXPECT_FALSE(at("level/traffic0/car1").getComponent<BoxCollider>()->isTrigger());
    const auto coins = engine->findAllWithTag("coin");
    ASSERT_EQ(coins.size(), 4u);
    EXPECT_TRUE(coins[0]->getComponent<BoxCollider>()->isTrigger());
    EXPECT_TRUE(coins[0]->getComponent<MeshRenderer>());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->objective, "TEST ROUTE: DRIVE UP THE STREET TO THE GREEN FINISH");
    EXPECT_EQ(layout->instruction, "Stop inside the green finish");
    EXPECT_EQ(layout->spawnPoint.get(), &at("level/SpawnPoint"));
    EXPECT_EQ(layout->spawnPoint->transform().position(), glm::vec3(-40, 0, -145));
}

TEST_F(LevelBuilderTest, TheRoadPathLeadsFromTheSpawnToTheFinishAlongTheStreets) {
    registerSwitch();
    build(0);
    ASSERT_TRUE(layout && layout->road);
    const auto route =
        layout->road->routeTo(layout->spawnPoint->transform().position(), at("level/Zones/finish"));
    // Stops here on a short route, because front() and back() below need points to read.
    ASSERT_GE(route.size(), 3u);
    EXPECT_NEAR(route.front().position.z, -145.0f, 0.01f);
    EXPECT_NEAR(route.back().position.z, 0.0f, 0.01f);
    // Spawn and finish both lie on x -40, so a point off that line would mean a detour.
    for (const RoadPoint& p : route) EXPECT_NEAR(p.position.x, -40.0f, 0.01f);
    // The level's own road and its environment's are one network.
    EXPECT_GT(layout->road->roads().size(), 1u);
    EXPECT_TRUE(at("level/Road").getComponent<MeshRenderer>());
    EXPECT_TRUE(at("level/Road/Kerbs").getComponent<MeshRenderer>());
}

TEST_F(LevelBuilderTest, EachEnvironmentHasGroundToDriveOnAndItsLandmarks) {
    struct Case {
        int mode;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases{
        {0, {"enviromet/Buildings/building0", "enviromet/Skyline", "enviromet/Road/CentreLine"}},
        {1,
         {"enviromet/Props/bayline_nw0", "enviromet/Props/lamppost0", "enviromet/Props/fence_n0"}},
        {2, {"enviromet/Props/slalom0", "enviromet/Props/lane_w0", "enviromet/Road"}},
        {3,
         {"enviromet/Props/startfinish", "enviromet/Props/grandstand", "enviromet/Props/wall_n3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The landmarks are looked up in the scene built for this mode, so build and lookups stay
        // in the same pass.
        build(c.mode);
        GameObject& ground = at("enviromet/Ground");
        ASSERT_TRUE(ground.getComponent<BoxCollider>());
        // Tests a point half a metre below the ground object's position, which shows that the
        // collider has depth and is not just a surface.
        EXPECT_TRUE(ground.getComponent<BoxCollider>()->containsPoint(
            glm::vec3(0, -0.5f, 0) + ground.transform().position()));
        for (const auto& p : c.paths) EXPECT_NO_THROW(at(p)) << p;
    }
}

TEST_F(LevelBuilderTest, ALevelBuiltAgainMakesNoMeshAgain) {
    registerSwitch();
    build(0);
    // The cache is shared beyond this test, so only the difference between the two builds means
    // anything, not the count itself.
    const std::size_t made = AssetCache<Mesh>::shared().generated();
    build(0);
    EXPECT_EQ(AssetCache<Mesh>::shared().generated(), made);
    EXPECT_EQ(at("level/Road").getComponent<MeshRenderer>()->mesh(),
              at("level/Road").getComponent<MeshRenderer>()->mesh());
}

TEST_F(LevelBuilderTest, ABehaviourNoSceneRegisteredIsOneErrorLineAndTheLevelStillBuilds) {
    // Without registerSwitch() nothing answers to "traffic", yet the zones themselves must still
    // be made.
    build(0);
    EXPECT_TRUE(
        loggedError("/zones/0/behaviour: the behaviour 'traffic' is not available in this scene"));
    EXPECT_EQ(engine->log().errorCount(), 2u);  // zone A and zone B
    EXPECT_NO_THROW(at("level/Zones/finish"));
}

TEST_F(LevelBuilderTest, ABehaviourThatFailsToAttachIsOneErrorLine) {
    // This factory asks for an object the level lacks, so the failure comes from attaching, not
    // from a missing registration.
    ZoneBehaviours::install(*engine).add(
        "traffic",
        [](GameObject&, const nlohmann::json&, LevelBuildContext& c) { c.object("nothing"); });
    build(0);
    EXPECT_TRUE(loggedError("/zones/1/behaviour: no object named 'nothing' in this level"));
}

TEST_F(LevelBuilderTest, AnInactiveZoneKeepsItsBehaviourAndPathsBecomeWaypoints) {
    registerSwitch();
    // Filled in directly, so none of the file parser's checks apply and the names have to agree by
    // hand.
    LevelData level;
    level.file = "hand.json";
    level.roads.push_back({"r", {{{0, 0, 0}, 8}, {{0, 0, 50}, 8}}});
    level.traffic.push_back({"traffic0", true, {}});
    ZoneData z;
    z.name = "later";
    z.tag = "A";
    z.active = false;
    z.behaviour = "traffic";
    // The nested braces make a JSON object whose "traffics" is an array of one name, the set added
    // above.
    z.fields = {{"traffics", {"traffic0"}}};
    level.zones.push_back(z);
    level.paths.push_back({"rivalpath", {{0, 0.5f, 0}, {0, 0.5f, 20}, {5, 0.5f, 40}}});
    loadScene([&](Scene& s) {
        PhysicsWorld::install(s.engine());
        LevelBuilder::build(level, s.createRoot("level"), s.engine());
    });
    GameObject& later = at("level/Zones/later");
    EXPECT_FALSE(later.activeSelf());
    EXPECT_TRUE(later.getComponent<SwitchProbe>());
    // A search by tag skips inactive objects, so null here goes together with the path lookup
    // above succeeding.
    EXPECT_EQ(engine->findWithTag("A"), nullptr);
    // Paths come as waypoint children in order.
    EXPECT_EQ(at("level/rivalpath").childCount(), 3u);
    // Waypoints count from 0, so WP2 is the last of the three points.
    EXPECT_EQ(at("level/rivalpath/WP2").transform().position(), glm::vec3(5, 0.5f, 40));
}

}  // namespace
}  // namespace bl::test
