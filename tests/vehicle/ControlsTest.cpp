#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/core/PointerEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/DashboardGearLever.h"
#include "platform/vehicle/FuelStation.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/OnScreenSteeringWheel.h"
#include "tests/vehicle/ProvingGroundFixture.h"

namespace bl::test {
namespace {

// Tilts the device sideways (x acceleration in g).
void tilt(MobileDrivingControls& c, float x) {
    Engine& e = c.engine();
    if (!e.system<InputSystem>()) e.addSystem(std::make_unique<InputSystem>());
    e.system<InputSystem>()->inject(InputEvent::acceleration({x, 0.0f, -1.0f}));
}

class ControlsTest : public ProvingGroundFixture {
  protected:
    MobileDrivingControls& controls() {
        return *engine->find("DrivingControls")->getComponent<MobileDrivingControls>();
    }
};

TEST_F(ControlsTest, HeldButtonRisesWithSensitivityAndFallsWithGravity) {
    package().settings().uiSensitivity = 2.0f;  // per second
    package().settings().uiGravity = 4.0f;
    controls().gasButton->pressing = true;  // held by code, as the race does
    runSeconds(0.25);
    EXPECT_NEAR(player().inputs().throttle, 0.5f, 0.05f);
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(player().inputs().throttle, 1.0f);
    controls().gasButton->pressing = false;
    runSeconds(0.125);
    EXPECT_NEAR(player().inputs().throttle, 0.5f, 0.08f);
}

// Controls the game hides (a finished level hides its driving canvas) must not keep the pedal and
// the wheel they last held: the bus would drive on with nobody able to stop it.
TEST_F(ControlsTest, HiddenControlsReleaseTheVehicle) {
    package().settings().uiSensitivity = package().settings().uiGravity = 100.0f;
    hold(DrivingButton::Gas, true);
    hold(DrivingButton::Left, true);
    step(2);
    ASSERT_FLOAT_EQ(player().inputs().throttle, 1.0f);
    engine->find("DrivingControls")->setActive(false);
    step(2);
    EXPECT_FLOAT_EQ(player().inputs().throttle, 0.0f);
    EXPECT_FLOAT_EQ(player().inputs().brake, 0.0f);
    EXPECT_FLOAT_EQ(player().inputs().steer, 0.0f);
}

TEST_F(ControlsTest, EveryControllerTypeSteersFromItsOwnInput) {
    struct Case {
        MobileControllerType type;
        void (*set)(MobileDrivingControls&);
    };
    const Case cases[] = {
        {MobileControllerType::TouchButtons,
         [](MobileDrivingControls& c) { c.rightButton->pressed = true; }},
        {MobileControllerType::Gyro, [](MobileDrivingControls& c) { tilt(c, 1.0f); }},
        {MobileControllerType::SteeringWheel,
         [](MobileDrivingControls& c) { c.steeringWheelInput = 1.0f; }},
        {MobileControllerType::Joystick,
         [](MobileDrivingControls& c) {
             c.joystickInput = {1.0f, 0.0f};
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        package().settings().uiSensitivity = package().settings().uiGravity = 100.0f;
        package().settings().controllerType = c.type;
        c.set(controls());
        step(2);
        EXPECT_FLOAT_EQ(player().inputs().steer, 1.0f) << static_cast<int>(c.type);
        // The desktop keys steer in every type too.
        controls().rightButton->pressed = false;
        tilt(controls(), 0.0f);
        controls().steeringWheelInput = 0.0f;
        controls().joystickInput = glm::vec2(0.0f);
        hold(DrivingButton::Left, true);
        step(2);
        EXPECT_FLOAT_EQ(player().inputs().steer, -1.0f) << static_cast<int>(c.type);
        hold(DrivingButton::Left, false);
    }
}

TEST_F(ControlsTest, FuelStationFillsAStayingVehicle) {
    player().fuelTank = 10.0f;
    playerObject().transform().setPosition({-90, 1.2f, -180});
    runSeconds(2.0);
    auto& station = *engine->find("FuelStation")->getComponent<FuelStation>();
    EXPECT_EQ(station.vehiclesInside(), 1u);
    // 10 l/s for about 2 s (the first frame inside is the one after the move).
    EXPECT_NEAR(player().fuelTank, 30.0f, 0.5f);
    playerObject().transform().setPosition({-60, 1.2f, -180});
    runSeconds(1.0);
    EXPECT_EQ(station.vehiclesInside(), 0u);
}

TEST_F(ControlsTest, GearLeverShiftsThePlayerVehicle) {
    GameObject& dash = engine->createObject("Dashboard");
    auto& lever = dash.addComponent<DashboardGearLever>();
    const struct {
        float value;
        int gear;
        bool neutral;
    } steps[] = {{1.0f, -1, false}, {0.5f, -1, true}, {0.0f, 0, false}};
    for (const auto& s : steps) {
        lever.value = s.value;
        step();
        EXPECT_EQ(player().currentGear, s.gear) << s.value;
        EXPECT_EQ(player().neutralGear, s.neutral) << s.value;
        EXPECT_TRUE(player().semiAutomaticGear);
    }
}

TEST_F(ControlsTest, ReverseGearDrivesBackwardsUpToItsCap) {
    player().changeGear(-1);
    hold(DrivingButton::Gas, true);
    runSeconds(3.0);  // about 12 m: the runway starts 20 m from the ground's edge
    EXPECT_LT(player().speed(), -15.0f) << player().currentGear;
    EXPECT_GE(player().speed(), -player().tuning.maxReverseKmh - 0.2f);
}

TEST_F(ControlsTest, SetSpeedChangesForwardSpeedAtOnce) {
    player().setSpeed(120.0f);
    step();
    EXPECT_GT(player().speed(), 115.0f);
}

// Controls laid out as a display would: each element with its own spot, the five markers of the
// alternative layout elsewhere, the wheel hidden and the joystick shown to start with.
class ControlsLayoutTest : public ControlsTest {
  protected:
    using Type = MobileControllerType;

    MobileDrivingControls& laidOut(int layout, Type type) {
        engine->find("DrivingControls")->setActive(false);
        package().settings().controllerType = type;
        package().settings().gyroSensitivity = 2.5f;
        GameObject& g = engine->createObject("Layout");
        MobileDrivingControls& c = MobileDrivingControls::addTo(g);
        c.buttonLayout = layout;
        for (DrivingPedal* p :
             {c.gasButton.get(), c.brakeButton.get(), c.leftButton.get(), c.rightButton.get(),
              c.headlightsButton.get(), c.nitroButton.get(), c.nitroButtonWheel.get()})
            spot(p->gameObject());
        c.steeringWheel = &spot(g.createChild("Wheel"));
        c.steeringWheel->setActive(false);
        c.joystick = &spot(g.createChild("Joystick"));
        c.racepos = &spot(g.createChild("racepos"));
        c.brakepos = &spot(g.createChild("brakepos"));
        c.leftbuttonpos = &spot(g.createChild("leftbuttonpos"));
        c.rightbuttonposirtion = &spot(g.createChild("rightbuttonposirtion"));
        c.sterringpos = &spot(g.createChild("sterringpos"));
        return c;
    }
    GameObject& spot(GameObject& g) {
        spots_ += 1.0f;
        g.addComponent<RectTransform>().place({0, 1}, {100.0f * spots_, -40}, {10, 10}, {0, 1});
        return g;
    }
    static glm::vec2 at(const GameObject& g) {
        return g.getComponent<RectTransform>()->anchoredPosition;
    }
    static glm::vec2 at(const Ref<DrivingPedal>& p) { return at(p->gameObject()); }
    static bool shown(const Ref<DrivingPedal>& p) { return p->gameObject().activeSelf(); }

  private:
    float spots_ = 0.0f;
};

TEST_F(ControlsLayoutTest, TheAlternativeLayoutMovesTheButtonsToItsMarkersOnTheFirstFrame) {
    for (const int layout : {0, 1, 2}) {
        SCOPED_TRACE(layout);
        SetUp();
        MobileDrivingControls& c = laidOut(layout, Type::Joystick);  // no arrangement after
        const glm::vec2 gas = at(c.gasButton), brake = at(c.brakeButton);
        const glm::vec2 left = at(c.leftButton), right = at(c.rightButton);
        const glm::vec2 wheel = at(*c.steeringWheel);
        step();
        const bool moved = layout == 1;
        EXPECT_EQ(at(c.gasButton), moved ? at(*c.racepos) : gas);
        EXPECT_EQ(at(c.brakeButton), moved ? at(*c.brakepos) : brake);
        EXPECT_EQ(at(c.leftButton), moved ? at(*c.leftbuttonpos) : left);
        EXPECT_EQ(at(c.rightButton), moved ? at(*c.rightbuttonposirtion) : right);
        EXPECT_EQ(at(*c.steeringWheel), moved ? at(*c.sterringpos) : wheel);
        EXPECT_FALSE(shown(c.headlightsButton));
    }
}

// Tilting hides the steering buttons and puts the brake where the left button was; back on
// the buttons, the brake returns beside the steering: its first spot, or `brakepos`.
TEST_F(ControlsLayoutTest, TheBrakeGoesBackBesideTheSteeringWhenTheLeftButtonReturns) {
    for (const int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        SetUp();
        MobileDrivingControls& c = laidOut(layout, Type::TouchButtons);
        step();
        const glm::vec2 brakeSpot = layout == 1 ? at(*c.brakepos) : at(c.brakeButton);
        EXPECT_EQ(at(c.brakeButton), brakeSpot);
        package().settings().controllerType = Type::Gyro;
        step();
        EXPECT_FALSE(shown(c.leftButton));
        EXPECT_FALSE(shown(c.rightButton));
        EXPECT_EQ(at(c.brakeButton), at(c.leftButton));
        package().settings().controllerType = Type::TouchButtons;
        step();
        EXPECT_TRUE(shown(c.leftButton));
        EXPECT_TRUE(shown(c.rightButton));
        EXPECT_EQ(at(c.brakeButton), brakeSpot);
    }
}

struct Arrangement {
    MobileControllerType type;
    int layout;
    bool allowNitro;
    bool wheel, steeringButtons, nitro, nitroWheel, joystick;
    float gyro;  // the gyro input with the device tilted 0.4 g sideways
};

TEST_F(ControlsLayoutTest, EachControllerTypeShowsItsOwnElements) {
    using T = MobileControllerType;
    const Arrangement cases[] = {
        {T::SteeringWheel, 0, true, true, false, false, true, false, 0.0f},
        {T::SteeringWheel, 1, false, true, false, false, false, false, 0.0f},
        // Gyro is the same in both layouts; the wheel's nitro button is left as it was.
        {T::Gyro, 0, true, false, false, true, true, false, 1.0f},
        {T::Gyro, 1, true, false, false, true, true, false, 1.0f},
        {T::Gyro, 1, false, false, false, false, true, false, 1.0f},
        {T::TouchButtons, 0, false, false, true, false, true, false, 0.0f},
        {T::TouchButtons, 1, true, false, true, true, true, false, 0.0f},
        // No arrangement: everything stays as laid out.
        {T::Joystick, 0, true, false, true, true, true, true, 0.0f},
        {T::SteeringWheel, 2, true, false, true, true, true, true, 0.0f},
        {T::Gyro, -1, true, false, true, true, true, true, 0.0f},
    };
    for (const Arrangement& a : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(a.type) << " layout "
                                        << a.layout << " nitro " << a.allowNitro);
        SetUp();
        MobileDrivingControls& c = laidOut(a.layout, a.type);
        c.allowNitro = a.allowNitro;
        c.gyroInput = 0.0f;
        tilt(c, 0.4f);
        step(2);
        EXPECT_EQ(c.steeringWheel->activeSelf(), a.wheel);
        EXPECT_EQ(shown(c.leftButton), a.steeringButtons);
        EXPECT_EQ(shown(c.rightButton), a.steeringButtons);
        EXPECT_EQ(shown(c.nitroButton), a.nitro);
        EXPECT_EQ(shown(c.nitroButtonWheel), a.nitroWheel);
        EXPECT_EQ(c.joystick->activeSelf(), a.joystick);
        EXPECT_FLOAT_EQ(c.gyroInput, a.gyro);
    }
}

// A sideways drag turns the wheel (and the bus's steering) up to its lock; let go, it turns back.
TEST_F(ControlsLayoutTest, TheOnScreenWheelTurnsWithADragAndReturnsWhenLetGo) {
    package().settings().uiSensitivity = package().settings().uiGravity = 100.0f;
    MobileDrivingControls& c = laidOut(0, Type::SteeringWheel);
    auto& wheel = c.steeringWheel->addComponent<OnScreenSteeringWheel>();
    wheel.controls = c;
    step(2);
    ASSERT_TRUE(c.steeringWheel->activeSelf());
    engine->deliverPointerDrag(*c.steeringWheel, PointerEvent{{}, {100, 0}, 0});
    EXPECT_FLOAT_EQ(c.steeringWheelInput, 100 * wheel.degreesPerPixel / wheel.maxAngle);
    engine->deliverPointerDrag(*c.steeringWheel, PointerEvent{{}, {-4000, 0}, 0});
    EXPECT_FLOAT_EQ(c.steeringWheelInput, -1.0f);
    step();
    EXPECT_LT(player().inputs().steer, -0.9f);
    // Nothing holds the pointer: back to the centre within a third of a second from full lock.
    runSeconds(0.35);
    EXPECT_FLOAT_EQ(c.steeringWheelInput, 0.0f);
    step();
    EXPECT_FLOAT_EQ(player().inputs().steer, 0.0f);
}

// Only where the game asks for it (its mode 4) do the high beams follow the headlights button;
// the button is hidden, its key still holds it.
TEST_F(ControlsTest, HighBeamsFollowTheHeadlightsButtonOnlyWhenAsked) {
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow);
        SetUp();
        controls().highBeamFollowsHeadlights = follow;
        EXPECT_FALSE(controls().headlightsButton->gameObject().activeSelf());
        hold(DrivingButton::Headlights, true);
        step(2);
        EXPECT_EQ(player().highBeamHeadlights, follow);
        hold(DrivingButton::Headlights, false);
        step(2);
        EXPECT_FALSE(player().highBeamHeadlights);
    }
}

}  // namespace
}  // namespace bl::test
