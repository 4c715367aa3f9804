#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "tests/support/EngineFixture.h"
#include "tests/vehicle/ScheduledLimitDriver.h"

namespace bl::test {
namespace {

// Flat ground and one opponent bus at the start of an open path, facing its first leg.
class OpponentDriverTest : public EngineFixture {
  protected:
    // Builds the scene; `makeDriver` adds the driver to the bus.
    void load(std::vector<glm::vec2> path, std::function<OpponentDriver&(GameObject&)> makeDriver) {
        loadScene([path, makeDriver](Scene& scene) {
            PhysicsWorld::install(scene.engine());
            VehiclePackage::install(scene.engine());
            GameObject& ground = scene.createRoot("Ground");
            ground.transform().setPosition({0, -1, 0});
            ground.addComponent<BoxCollider>(glm::vec3(3000, 2, 3000));
            GameObject& waypoints = scene.createRoot("Path");
            for (const glm::vec2& p : path)
                waypoints.createChild("WP").transform().setPosition({p.x, 0.5f, p.y});
            GameObject& bus = scene.createRoot("Bus");
            const glm::vec2 back = path[0] - glm::normalize(path[1] - path[0]) * 10.0f;
            bus.transform().setPositionAndRotation(
                {back.x, 1.2f, back.y},
                Transform::fromEuler(
                    {0, glm::degrees(std::atan2(path[1].x - path[0].x, path[1].y - path[0].y)),
                     0}));
            VehicleController::addTo(bus).maxspeed = 120.0f;
            OpponentDriver& d = makeDriver(bus);
            d.waypointsContainer = waypoints;
            d.loop = false;
        });
    }
    VehicleController& rival() { return *engine->find("Bus")->getComponent<VehicleController>(); }
    glm::vec3 at() { return engine->find("Bus")->transform().position(); }
};

// A straight 400 m north, a right-angle turn east, 200 m east, waypoints every `spacing` m.
std::vector<glm::vec2> rightAngle(float spacing) {
    std::vector<glm::vec2> out;
    for (float z = -400.0f; z < 0.0f; z += spacing) out.push_back({0, z});
    for (float x = 0.0f; x <= 200.0f; x += spacing) out.push_back({x, 0});
    return out;
}

struct CornerCase {
    float spacing;  // m between waypoints
    float limit;    // km/h
};

TEST_F(OpponentDriverTest, SlowsForASharpTurnAndNeverPassesItsLimit) {
    for (const CornerCase c : {CornerCase{5, 50}, CornerCase{20, 80}, CornerCase{5, 80}}) {
        SCOPED_TRACE(testing::Message() << c.spacing << " m, " << c.limit << " km/h");
        load(rightAngle(c.spacing), [&](GameObject& bus) -> OpponentDriver& {
            auto& d = bus.addComponent<OpponentDriver>();
            d.speedLimit = c.limit;
            return d;
        });
        float top = 0.0f, straight = 0.0f, corner = 1e9f, wide = 0.0f, offExit = 0.0f;
        for (int i = 0; i < 90 * 60; ++i) {
            step();
            const glm::vec3 p = at();
            const float v = rival().speed();
            top = std::max(top, v);
            if (p.z < -60.0f) straight = std::max(straight, v);
            if (glm::length(glm::vec2(p.x, p.z)) < 10.0f) corner = std::min(corner, v);
            // Around the corner: how far it swings out north of the exit or west of the approach.
            if (p.z > -60.0f && p.x < 40.0f) wide = std::max({wide, p.z, -p.x});
            if (p.x > 60.0f && p.x < 190.0f) offExit = std::max(offExit, std::abs(p.z));
        }
        EXPECT_LE(top, c.limit + 1.0f);
        EXPECT_GE(straight, c.limit - 2.0f);
        EXPECT_LT(corner, std::min(25.0f, straight / 2.0f));
        // The bus's own turning circle (about 12 m) starts 6 m before the corner.
        EXPECT_LT(wide, 8.0f);
        EXPECT_LT(offExit, 1.0f);
        // An open path ends with a stop once its last waypoint is within reach.
        EXPECT_NEAR(at().x, 200.0f, 6.0f);
        EXPECT_NEAR(rival().speed(), 0.0f, 0.3f);
    }
}

struct LimitCase {
    const char* name;
    float (*limitAt)(int step);  // km/h, 50 physics steps a second; 70 or less
    float settle;                // s after the change at 20 s until the limit is held
};

TEST_F(OpponentDriverTest, HoldsALimitThatChangesWhileDriving) {
    constexpr int kChange = 20 * 50;
    const LimitCase cases[] = {
        {"lowered", [](int s) { return s < kChange ? 70.0f : 35.0f; }, 4.0f},
        {"raised", [](int s) { return s < kChange ? 35.0f : 60.0f; }, 12.0f},
        {"ramped down every step",
         [](int s) {
             return std::clamp(70.0f - 0.1f * static_cast<float>(s - kChange), 30.0f, 70.0f);
         },
         1.0f},
        {"a wave, new every step",
         [](int s) {
             const float t = static_cast<float>(std::max(0, s - kChange)) / 50.0f;
             return 50.0f + 8.0f * std::sin(t * 2.0f * 3.14159265f / 16.0f);
         },
         1.0f},
    };
    // One straight 1.5 km north: only the limit sets the speed.
    std::vector<glm::vec2> straight;
    for (float z = 0.0f; z <= 1500.0f; z += 50.0f) straight.push_back({0, z});
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScheduledLimitDriver* driver = nullptr;
        load(straight, [&](GameObject& bus) -> OpponentDriver& {
            return *(driver = &bus.addComponent<ScheduledLimitDriver>(c.limitAt));
        });
        float top = 0.0f, worst = 0.0f, over = -1e9f, before = 0.0f;
        for (int i = 0; i < 44 * 60; ++i) {
            step();
            const float v = rival().speed();
            top = std::max(top, v);
            if (i == 19 * 60) before = v - driver->speedLimit;
            if (i < (20.0f + c.settle) * 60.0f) continue;
            worst = std::max(worst, std::abs(v - driver->speedLimit));
            over = std::max(over, v - driver->speedLimit);
        }
        EXPECT_NEAR(before, 0.0f, 1.0f);  // it held the first limit up to the change
        EXPECT_LE(top, 71.0f);
        EXPECT_LE(worst, 3.0f);
        EXPECT_LE(over, 1.0f);
    }
}

// The driver and the controller outlive each other's parts: neither may step what is gone.
TEST_F(OpponentDriverTest, DrivesOnNothingOnceTheControllerOrItsBodyIsDestroyed) {
    for (const bool controller : {true, false}) {
        load(rightAngle(20.0f),
             [](GameObject& bus) -> OpponentDriver& { return bus.addComponent<OpponentDriver>(); });
        step(30);
        GameObject& bus = *engine->find("Bus");
        if (controller) {
            engine->destroy(rival());
        } else {
            engine->destroy(*bus.getComponent<Rigidbody>());
        }
        step(60);  // ASan reports the freed controller or body here
        if (controller) {
            EXPECT_EQ(engine->log().errorCount(), 0u);
        } else {
            EXPECT_TRUE(loggedError("vehicle 'Bus' has no rigid body"));
        }
    }
}

// Notes the opponent's limit after its step in every physics step.
class LimitProbe : public Behaviour {
  public:
    std::vector<float> seen;
    int executionOrder() const override { return 100; }
    void everyPhysicsStep() override {
        seen.push_back(gameObject().getComponent<OpponentDriver>()->speedLimit);
    }
};

// The race: a player bus beside the opponent, one path per race level under "Paths".
class RaceOpponentTest : public OpponentDriverTest {
  protected:
    void loadRace(int level, std::vector<bool> pathMade, bool withPlayer = true) {
        std::vector<glm::vec2> straight;
        for (float z = 0.0f; z <= 1500.0f; z += 50.0f) straight.push_back({0, z});
        load(straight, [=](GameObject& bus) -> OpponentDriver& {
            Scene& scene = *bus.scene();
            auto& d = bus.addComponent<OpponentDriver>();
            GameObject& paths = scene.createRoot("Paths");
            for (std::size_t i = 0; i < pathMade.size(); ++i)
                d.levelPaths.emplace_back(
                    pathMade[i] ? &paths.createChild("path" + std::to_string(i)) : nullptr);
            d.raceLevel = level;
            if (!withPlayer) return d;
            GameObject& player = scene.createRoot("Player");
            player.transform().setPosition({-8, 1.2f, -10});
            VehicleController& pc = VehicleController::addTo(player);
            pc.maxspeed = 110.0f;
            d.player = pc;
            return d;
        });
    }
    OpponentDriver& driver() { return *engine->find("Bus")->getComponent<OpponentDriver>(); }
    VehicleController& player() {
        return *engine->find("Player")->getComponent<VehicleController>();
    }
    // The opponent's limit after each of the next `steps` physics steps.
    std::vector<float> limits(std::size_t steps) {
        auto& probe = engine->find("Bus")->addComponent<LimitProbe>();
        while (probe.seen.size() < steps) step();
        std::vector<float> out(probe.seen.begin(), probe.seen.begin() + static_cast<long>(steps));
        engine->destroy(probe);
        step();
        return out;
    }
};

TEST_F(RaceOpponentTest, TakesThePathOfTheRaceLevelOrKeepsItsOwn) {
    const struct {
        int level;
        std::vector<bool> made;
        const char* path;  // what it drives after load
    } cases[] = {
        {0, {true, true, true}, "path0"}, {2, {true, true, true}, "path2"},
        {1, {true, false, true}, "Path"},  // an empty entry: the scene's own path
        {5, {true, true, true}, "Path"},   // no entry for the level
        {-1, {true, true, true}, "Path"},  // no race level given
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        loadRace(c.level, c.made);
        step();
        ASSERT_TRUE(driver().waypointsContainer);
        EXPECT_EQ(driver().waypointsContainer->name(), c.path);
    }
}

// 60, -20, 30, -70, 80, 30, -40, 50 km/h on the player's maximum, a new draw every step.
TEST_F(RaceOpponentTest, LimitIsThePlayersMaximumPlusARandomOffsetEveryStep) {
    loadRace(0, {true});
    const std::set<int> offsets(OpponentDriver::kRaceOffsets.begin(),
                                OpponentDriver::kRaceOffsets.end());
    std::set<int> seen;
    int changes = 0;
    const std::vector<float> got = limits(400);
    for (std::size_t i = 0; i < got.size(); ++i) {
        const int offset = static_cast<int>(std::lround(got[i] - 110.0f));
        EXPECT_TRUE(offsets.contains(offset)) << got[i];
        seen.insert(offset);
        if (i > 0 && got[i] != got[i - 1]) ++changes;
    }
    EXPECT_EQ(seen, offsets);
    // Two entries are 30: a draw repeats the limit about 1 step in 4.
    EXPECT_GT(changes, 250);
    // A boost raises the player's maximum: the next step follows.
    player().maxspeed = 150.0f;
    for (const float limit : limits(50)) {
        EXPECT_GE(limit, 150.0f - 70.0f);
        EXPECT_LE(limit, 150.0f + 80.0f);
    }
}

TEST_F(RaceOpponentTest, TheSameSeedDrawsTheSameLimitsAndNoPlayerKeepsTheLimit) {
    std::vector<float> runs[2];
    for (auto& run : runs) {
        // As `--seed 7` does: a fresh engine on that seed.
        engine->shutdown();
        engine = std::make_unique<Engine>(7);
        engine->setPrefs(&prefs);
        loadRace(0, {true});
        run = limits(200);
    }
    EXPECT_EQ(runs[0], runs[1]);
    loadRace(0, {true}, false);
    driver().speedLimit = 45.0f;
    for (const float limit : limits(20)) EXPECT_EQ(limit, 45.0f);
}

}  // namespace
}  // namespace bl::test
