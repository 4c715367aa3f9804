#include <gtest/gtest.h>

#include <sstream>

#include "app/AutomationDriver.h"
#include "app/DriveToCommand.h"
#include "app/PhysicsCommands.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelCatalog.h"
#include "scenes/levels/LevelLayout.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// `drive-to Complete` on the test level of each mode, built from its file with its environment,
// with a bus on the driving buttons at the level's spawn point.
class DriveToLevelTest : public EngineFixture {
  protected:
    DriveToLevelTest() : fixtures(std::string(BUSLINE_SOURCE_DIR) + "/tests/fixtures/levels") {}

    void build(int mode) {
        auto env = fixtures.loadEnvironment(LevelCatalog::environmentOf(mode, 0), engine->log());
        auto level = fixtures.loadLevel(mode, 0, engine->log());
        ASSERT_TRUE(env && level);
        loadScene([&](Scene& s) {
            PhysicsWorld::install(s.engine());
            VehiclePackage::install(s.engine());
            LevelBuilder::buildEnvironment(*env, s.createRoot("enviromet"), s.engine());
            LevelLayout& layout = LevelBuilder::build(*level, s.createRoot("level"), s.engine());
            GameObject& bus = s.createRoot("PlayerBus");
            const Transform& spawn = layout.spawnPoint->transform();
            bus.transform().setPositionAndRotation(spawn.position() + glm::vec3(0, 1.2f, 0),
                                                   spawn.rotation());
            VehicleController::addTo(bus).maxspeed = 60.0f;
            MobileDrivingControls::addTo(s.createRoot("DrivingControls"));
        });
        // The parked cars are switched by the traffic zones' script, which this scene lacks.
        for (const auto& set : level->traffic)
            if (GameObject* g = engine->findPath("level/" + set.name, true)) g->setActive(false);
        step(30);
    }
    int run(const std::string& script) {
        AutomationDriver d(CommandContext{*engine, out, [this](int n) { step(n); }, kFrame});
        PhysicsCommands::registerAll(d);
        DriveToCommand::registerWith(d);
        return d.runText(script, err);
    }
    LevelCatalog fixtures;
    std::ostringstream out, err;
};

TEST_F(DriveToLevelTest, ReachesTheFinishOfEveryTestLevel) {
    struct Case {
        int mode;
        VehicleInputSource source;
    };
    // Every mode on the on-screen buttons; the tight parking bay on the keyboard as well.
    for (const Case& c : {Case{0, VehicleInputSource::Mobile}, Case{1, VehicleInputSource::Mobile},
                          Case{2, VehicleInputSource::Mobile}, Case{3, VehicleInputSource::Mobile},
                          Case{1, VehicleInputSource::KeyboardGamepad}}) {
        SCOPED_TRACE(c.mode);
        build(c.mode);
        VehiclePackage::of(*engine).settings().inputSource = c.source;
        err.str("");
        EXPECT_EQ(run("drive-to Complete\nexpect-speed -1 1\n"), 0) << err.str();
    }
}

}  // namespace
}  // namespace bl::test
