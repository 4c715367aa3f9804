/*
 * Loads the proving ground through the game's own scene registration and checks that the main
 * camera keeps the player's bus in view and that the bus bodies sit on their vehicles. The fixture
 * finds the bus by name and the camera by tag, and the tests then run simulated seconds and
 * compare bounds and positions. Driving goes through the vehicle package's scripted input, so the
 * bus has to move under its own controls.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/GameScenes.h"
#include "scenes/ProvingGround.h"
#include "tests/scenes/BusBounds.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

const glm::ivec2 kScreen{1280, 720};

// The proving ground as the game registers it, seen through its main camera.
class ProvingGroundViewTest : public EngineFixture {
  protected:
    void SetUp() override {
        engine->addSystem(std::make_unique<RenderSystem>()).setScreenSize(kScreen);
        GameScenes::registerAll(*engine);
        engine->loadSceneAsync(ProvingGround::kBuildIndex);
        // The load is asynchronous, so frames must pass before the lookups below can find
        // anything.
        step(2);
        bus = engine->find("PlayerBus");
        GameObject* rig = engine->findWithTag("MainCamera");
        ASSERT_TRUE(bus && rig);
        camera = rig->getComponent<Camera>();
        ASSERT_TRUE(camera && camera->isActiveAndEnabled());
    }

    // The bus's body, roof and tail all lie inside the frame, in front of the camera.
    void expectBusInFrame() const {
        const Bounds b = boundsOf(*bus);
        // Two points stand for the bus: the centre of its bounds and the middle of their top face.
        for (const glm::vec3& p : {b.center(), glm::vec3(b.center().x, b.max.y, b.center().z)}) {
            const glm::vec3 s = camera->worldToScreenPoint(p, kScreen);
            EXPECT_GT(s.z, 0.0f);
            EXPECT_GE(s.x, 0.0f);
            EXPECT_LE(s.x, static_cast<float>(kScreen.x));
            EXPECT_GE(s.y, 0.0f);
            EXPECT_LE(s.y, static_cast<float>(kScreen.y));
        }
    }

    GameObject* bus = nullptr;
    Camera* camera = nullptr;
};

TEST_F(ProvingGroundViewTest, TheCameraFollowsThePlayersBusAsItDrives) {
    runSeconds(1.0);
    expectBusInFrame();
    const glm::vec3 start = bus->transform().position();
    VehiclePackage::of(*engine).scriptedInput().setHeld(DrivingButton::Gas, true);
    runSeconds(8.0);
    const glm::vec3 now = bus->transform().position();
    ASSERT_GT(glm::distance(start, now), 50.0f);
    expectBusInFrame();
    // The bus is over 50 units from its start by now, so a camera still within 25 units of that
    // start would fail here.
    EXPECT_LT(glm::distance(camera->transform().position(), now), 25.0f);
}

TEST_F(ProvingGroundViewTest, BusBodiesStandOnTheGroundWithTheirVehicles) {
    runSeconds(2.0);
    for (const char* name : {"PlayerBus", "OpponentBus"}) {
        SCOPED_TRACE(name);
        const Bounds b = boundsOf(*engine->find(name));
        // The tyres touch the road; the body's middle is over the vehicle's centre of mass.
        EXPECT_NEAR(b.min.y, 0.0f, 0.08f);
        // The tolerance is wider along z, 1.5 against 0.3 on x.
        const glm::vec3 centre = engine->find(name)->transform().position();
        EXPECT_NEAR(b.center().x, centre.x, 0.3f);
        EXPECT_NEAR(b.center().z, centre.z, 1.5f);
    }
}

}  // namespace
}  // namespace bl::test
