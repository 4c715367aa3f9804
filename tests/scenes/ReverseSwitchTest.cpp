#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/ReverseSwitch.h"
#include "scenes/Speedometer.h"
#include "tests/scenes/GameplaySceneFixture.h"

namespace bl::test {
namespace {

// The gear selector in a parking level of the gameplay scene, past its intro.
class ReverseSwitchTest : public GameplaySceneFixture {
  protected:
    void SetUp() override {
        GameplaySceneFixture::SetUp();
        start(1, 0);
        runSeconds(7.5);
        bus = VehiclePackage::of(*engine).playerVehicle();
        gear = engine->findObjectOfType<ReverseSwitch>();
        camera = engine->findObjectOfType<VehicleCamera>();
    }
    std::string label() { return gear->label->text(); }
    void pressR() {
        auto& input = engine->requireSystem<InputSystem>();
        input.inject(InputEvent::keyDown(Key::R));
        input.inject(InputEvent::keyUp(Key::R));
        step(2);
    }
    VehicleController* bus = nullptr;
    ReverseSwitch* gear = nullptr;
    VehicleCamera* camera = nullptr;
};

TEST_F(ReverseSwitchTest, RSelectsReverseAtAStandstillAndLooksDownFromAbove) {
    ASSERT_TRUE(bus && gear && camera);
    EXPECT_EQ(label(), "GEAR D");
    const VehicleCamera::Mode before = camera->mode;
    pressR();
    EXPECT_LT(bus->currentGear, 0);
    EXPECT_EQ(label(), "GEAR R");
    EXPECT_EQ(camera->mode, VehicleCamera::Mode::Top);
    pressR();
    EXPECT_EQ(bus->currentGear, 0);
    EXPECT_EQ(label(), "GEAR D");
    EXPECT_EQ(camera->mode, before);
}

TEST_F(ReverseSwitchTest, TheSelectorStaysPutWhileTheBusMoves) {
    ASSERT_TRUE(bus && gear);
    struct Case {
        float kmh;
        bool shifts;
    };
    for (const Case c : {Case{3.0f, true}, Case{12.0f, false}, Case{-12.0f, false}}) {
        SCOPED_TRACE(c.kmh);
        bus->changeGear(0);
        bus->setSpeed(c.kmh);
        EXPECT_EQ(gear->toggle(), c.shifts);
        EXPECT_EQ(bus->currentGear < 0, c.shifts);
    }
}

// The speed reads as a dashboard's does: never negative, with an "R" beside it in reverse.
TEST_F(ReverseSwitchTest, TheSpeedometerMarksReverseAndShowsTheSpeedUnsigned) {
    auto* meter = engine->findObjectOfType<Speedometer>();
    ASSERT_TRUE(bus && meter && meter->speed && meter->direction);
    struct Case {
        int gear;
        float kmh;
        const char* speed;
        const char* mark;
    };
    for (const Case c : {Case{0, 12.0f, "12", ""}, Case{-1, -6.0f, "6", "R"},
                         Case{-1, 0.0f, "0", "R"}, Case{0, 0.0f, "0", ""}}) {
        SCOPED_TRACE(c.kmh);
        bus->changeGear(c.gear);
        bus->setSpeed(c.kmh);
        step();
        EXPECT_EQ(meter->speed->text(), c.speed);
        EXPECT_EQ(meter->direction->text(), c.mark);
    }
}

// With the gearbox and its lever on screen there is one gear control: the selector hides, its
// key does nothing, and reverse from the gearbox keeps the player's view.
TEST_F(ReverseSwitchTest, TheGearboxTakesOverFromTheSelector) {
    ASSERT_TRUE(bus && gear && gear->gearbox && camera);
    gear->gearbox->setActive(true);
    step();
    EXPECT_FALSE(gear->available());
    EXPECT_FALSE(gear->label->enabled());
    EXPECT_FALSE(gear->face->enabled());
    pressR();
    EXPECT_EQ(bus->currentGear, 0);
    EXPECT_FALSE(gear->toggle());
    const VehicleCamera::Mode before = camera->mode;
    bus->changeGear(-1);
    step(2);
    EXPECT_EQ(camera->mode, before);
    // Without the gearbox the selector is back.
    bus->changeGear(0);
    gear->gearbox->setActive(false);
    step();
    EXPECT_TRUE(gear->label->enabled());
    pressR();
    EXPECT_LT(bus->currentGear, 0);
}

}  // namespace
}  // namespace bl::test
