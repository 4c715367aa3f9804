/*
 * Drives a bus over the proving ground by script and checks where it stops, or which error it
 * gets. Each test hands script text to run(), which builds a driver with the physics and drive-to
 * commands; those commands advance the fixture's engine through a step callback, so a whole drive
 * happens inside one call. Printed positions land in `out` and errors in `err`, and both keep
 * growing until a test empties them. Tests that loop over cases call SetUp() again, so that each
 * drive starts from a freshly loaded scene.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/AutomationDriver.h"
#include "app/DriveToCommand.h"
#include "app/PhysicsCommands.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/GameScenes.h"
#include "scenes/ProvingGround.h"
#include "scenes/levels/LevelLayout.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// `drive-to` on the proving ground, whose loop road runs up the runway through the 4 m "Zone",
// round a right-angle corner and a curve to the "Depot"; the "Field" zone lies off the road.
class DriveToCommandTest : public EngineFixture {
  protected:
    // Tests also call this by hand between cases, so it has to work repeatedly on the same engine.
    // The two frames let the asynchronous load finish before anything is looked up in the scene.
    void SetUp() override {
        GameScenes::registerAll(*engine);
        engine->loadSceneAsync(ProvingGround::kBuildIndex);
        step(2);
    }
    // Gives back the script's exit code: 0 when all its lines passed, 1 in the failures tested
    // here. The driver is new on each call, but `out` and `err` are not cleared.
    int run(const std::string& script) {
        AutomationDriver d(CommandContext{*engine, out, [this](int n) { step(n); }, kFrame});
        PhysicsCommands::registerAll(d);
        DriveToCommand::registerWith(d);
        return d.runText(script, err);
    }
    std::ostringstream out, err;
};

// Covers two drives in a row, the first with a limit of 40 s and the second with the default. The
// speed check after each one proves that the bus stands still and did not just roll through.
TEST_F(DriveToCommandTest, DrivesToTheNearestZoneAndStopsInIt) {
    const int rc =
        run("drive-to Zone 40\n"
            "expect-speed -1 1\n"
            "drive-to Depot\n"
            "expect-speed -1 1\n"
            "print position PlayerBus\n");
    EXPECT_EQ(rc, 0) << err.str();
    float x = 0, y = 0, z = 0;
    // Parsing starts at the first character of `out`, so the script may print only this one line.
    ASSERT_EQ(std::sscanf(out.str().c_str(), "PlayerBus=%f %f %f", &x, &y, &z), 3) << out.str();
    EXPECT_NEAR(x, 0.0f, 4.0f);
    EXPECT_NEAR(z, 0.0f, 6.0f);
}

TEST_F(DriveToCommandTest, TakesTheNearestAlongTheRoadAndSkipsInactiveZones) {
    auto depot = [&](const char* name, glm::vec3 at, bool active) {
        GameObject& g = engine->activeScene()->createRoot(name);
        // The tag is what drive-to looks for; the object names differ on purpose, so a match by
        // name would not find these.
        g.setTag("Depot");
        g.transform().setPosition(at);
        g.addComponent<BoxCollider>(glm::vec3(8, 4, 4), glm::vec3(0), true);
        g.setActive(active);
    };
    // Three depots now compete: the scene's own near z = 0, this one at z = -100 and a
    // switched-off one at z = -140. Stopping within 2 m of -100 rules out both others.
    depot("NearDepot", {-60, 1.5f, -100}, true);
    depot("NearerButOff", {-60, 1.5f, -140}, false);
    EXPECT_EQ(run("drive-to Depot\nexpect-speed -1 1\nprint position PlayerBus\n"), 0) << err.str();
    float x = 0, y = 0, z = 0;
    ASSERT_EQ(std::sscanf(out.str().c_str(), "PlayerBus=%f %f %f", &x, &y, &z), 3) << out.str();
    EXPECT_NEAR(z, -100.0f, 2.0f);
}

// Takes the bus away as soon as it touches the zone, as the game's finish zones do.
class RemovesTheBus : public Behaviour {
  public:
    void onTriggerEnter(Collider& other) override {
        // The touching collider belongs to the "Chassis" child, so its parent has to be destroyed
        // for the whole bus to go.
        if (other.gameObject().name() == "Chassis") engine().destroy(*other.gameObject().parent());
    }
};

TEST_F(DriveToCommandTest, ABusTakenAwayByTheZoneItReachedHasArrived) {
    engine->find("Depot")->addComponent<RemovesTheBus>();
    EXPECT_EQ(run("drive-to Depot\n"), 0) << err.str();
    EXPECT_EQ(engine->find("PlayerBus"), nullptr);
}

// Hides the on-screen driving controls as the bus enters, as the game's finish does with its
// driving canvas: the bus stays, and the buttons no longer reach it.
class HidesTheControls : public Behaviour {
  public:
    void onTriggerEnter(Collider& other) override {
        GameObject* controls = engine().find("DrivingControls");
        // Once the controls are inactive, find() gives null for them, so a second contact does
        // nothing.
        if (controls && other.gameObject().name() == "Chassis") controls->setActive(false);
    }
};

// The counterpart of the "driving controls went away" failure below: losing the controls on the
// way is an error, but losing them on entering the target counts as arrival.
TEST_F(DriveToCommandTest, AZoneThatHidesTheControlsOnEntryHasBeenReached) {
    engine->find("Depot")->addComponent<HidesTheControls>();
    EXPECT_EQ(run("drive-to Depot\n"), 0) << err.str();
    ASSERT_NE(engine->find("PlayerBus"), nullptr);
    EXPECT_EQ(engine->find("DrivingControls"), nullptr);  // only active objects are found
}

TEST_F(DriveToCommandTest, FailsWithAClearReason) {
    struct Case {
        const char* line;
        const char* error;
        // The end of the message is checked apart from its start, because the position and
        // distance between them depend on the drive. The empty default matches any text.
        const char* tail = "";
        // A plain function pointer, so the lambdas in the table cannot capture and get the engine
        // as an argument.
        void (*prepare)(Engine&) = nullptr;
    };
    const Case cases[] = {
        {"drive-to Nowhere", "script:1: no active zone tagged 'Nowhere'"},
        {"drive-to Field", "script:1: no road to 'Field'"},
        {"drive-to Depot 15", "script:1: 'Depot' not reached in 15 s (stopped at (-60.0, ",
         " m short)\n"},
        {"drive-to Depot 0", "script:1: drive-to needs a time above 0 s"},
        {"drive-to", "script:1: usage: drive-to TAG [SECONDS [LEGS]]"},
        {"drive-to Depot 60 0", "script:1: '0' is out of range (1 to 100)"},
        {"drive-to Depot", "script:1: 'Depot' not reached: the engine is off", "",
         [](Engine& e) { VehiclePackage::of(e).playerVehicle()->engineRunning = false; }},
        {"drive-to Depot", "script:1: 'Depot' not reached: the driving controls went away (at ",
         " m short)\n", [](Engine& e) { e.find("DrivingControls")->setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Reloads the scene, because an earlier case may have moved the bus, stopped its engine or
        // hidden the controls.
        SetUp();
        if (c.prepare) c.prepare(*engine);
        err.str("");
        EXPECT_EQ(run(c.line), 1);
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.tail), std::string::npos) << err.str();
    }
}

// The proving ground's road as a level's, with a way into "TestZone" that ends backing in: up the
// runway past it, then back into it.
class ManoeuvreTest : public DriveToCommandTest {
  protected:
    // The base class must load the scene first, since the road is taken from it. Being virtual,
    // this version also runs when a test of this fixture calls SetUp() itself.
    void SetUp() override {
        DriveToCommandTest::SetUp();
        auto& layout = engine->activeScene()->createRoot("layout").addComponent<LevelLayout>();
        layout.road = *engine->find("Road")->getComponent<RoadPath>();
        ManoeuvreData m{"TestZone", {}};
        // Forward along x = -60 from z = -150 to z = -100, which passes the zone; the second leg,
        // marked true, backs 21 m from there to z = -121.
        m.legs.push_back({false, 10.0f, {{-60, -150}, {-60, -100}}});
        m.legs.push_back({true, 10.0f, {{-60, -100}, {-60, -121}}});
        layout.manoeuvres.push_back(m);
    }
    // A gear selector as the driving controls have one.
    void addSelector() {
        Button& b = engine->activeScene()->createRoot("gear").addComponent<Button>();
        Engine* e = engine.get();
        b.bind("reverseGear", "", [e](const std::string&) {
            VehicleController* v = VehiclePackage::of(*e).playerVehicle();
            // Each press toggles: from reverse to gear 0, from any other gear to -1. A second
            // press would therefore undo the first.
            v->changeGear(v->currentGear < 0 ? 0 : -1);
        });
    }
};

TEST_F(ManoeuvreTest, BacksIntoTheZoneOnTheGearSelectorOrSaysWhyNot) {
    struct Case {
        bool selector;
        int rc;
        const char* error;
    };
    for (const Case c :
         {Case{true, 0, ""},
          Case{false, 1,
               "script:1: 'Zone' not reached: the gear selector would not go to reverse (at "}}) {
        SCOPED_TRACE(c.selector);
        // The second case needs this reload: the gear button added for the first would otherwise
        // still be there, and reverse would work.
        SetUp();
        if (c.selector) addSelector();
        err.str("");
        // `out` is emptied too, because the position is read from its very start.
        out.str("");
        EXPECT_EQ(run("drive-to Zone\nexpect-speed -1 1\nprint position PlayerBus\n"), c.rc);
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
        if (!c.selector) {
            // The manoeuvre has two legs but the message counts three: one more comes before the
            // reverse leg.
            EXPECT_NE(err.str().find("leg 3 of 3 in reverse)"), std::string::npos) << err.str();
            continue;
        }
        float x = 0, y = 0, z = 0;
        ASSERT_EQ(std::sscanf(out.str().c_str(), "PlayerBus=%f %f %f", &x, &y, &z), 3) << out.str();
        EXPECT_NEAR(z, -120.0f, 2.0f);  // backed 20 m into the 4 m zone
        EXPECT_LT(VehiclePackage::of(*engine).playerVehicle()->currentGear, 0);
    }
}

}  // namespace
}  // namespace bl::test
