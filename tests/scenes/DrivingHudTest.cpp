#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "level/destroyme.h"
#include "menu/MainmenuScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/RefuelZone.h"
#include "scenes/levels/LevelBuildContext.h"
#include "scenes/levels/LevelData.h"
#include "scenes/levels/ZoneBehaviours.h"
#include "shell/SoundManager.h"
#include "tests/scenes/GameplaySceneFixture.h"

namespace bl::test {
namespace {

// The level display's engine button, fuel gauge and gear lever in the gameplay scene.
class DrivingHudTest : public GameplaySceneFixture {
  protected:
    VehicleController& bus() { return *VehiclePackage::of(*engine).playerVehicle(); }
    GameObject& engineButton() { return object("Canvas/engine"); }
    const Texture* face() { return engineButton().getComponent<Image>()->sprite().get(); }
    bool pulsing() { return engineButton().getComponent<Animator>()->enabled(); }
    std::string sfx() {
        const auto& clip = SoundManager::_SoundManager->sfxSource->clip();
        return clip ? clip->name() : "";
    }
};

struct Press {
    const char* name;
    std::function<void(InputSystem&)> press;
};

// Started by its key, the engine's button shows the running sprite, stops calling for a start,
// goes away and plays the engine click; the other key then finds no button to press.
TEST_F(DrivingHudTest, AKeyStartsTheEngineAndTheButtonGivesWay) {
    const Press presses[] = {
        {"E",
         [](InputSystem& in) {
             in.inject(InputEvent::keyDown(Key::E));
             in.inject(InputEvent::keyUp(Key::E));
         }},
        {"pad Back",
         [](InputSystem& in) {
             in.inject({InputEvent::Type::GamepadAdded, {}, 0, 3});
             in.inject(InputEvent::gamepadButton(3, GamepadButton::Back, true));
             in.inject(InputEvent::gamepadButton(3, GamepadButton::Back, false));
         }},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(presses[i].name);
        start(0, 1);
        runSeconds(7.5);
        ASSERT_FALSE(bus().engineRunning);
        EXPECT_EQ(face(), destroyme::dm->engineoff.get());
        EXPECT_TRUE(pulsing());
        auto& input = engine->requireSystem<InputSystem>();
        presses[i].press(input);
        step(2);
        EXPECT_TRUE(bus().engineRunning);
        EXPECT_FALSE(engineButton().activeSelf());
        EXPECT_EQ(face(), destroyme::dm->engineon.get());
        EXPECT_FALSE(pulsing());
        EXPECT_EQ(sfx(), SoundManager::_SoundManager->enginesound->name());
        presses[1 - i].press(input);
        step(2);
        EXPECT_TRUE(bus().engineRunning);
    }
}

TEST_F(DrivingHudTest, AnEngineStoppedAgainShowsTheStoppedSpriteAndPulses) {
    start(0, 1);
    bus().toggleEngine();
    bus().toggleEngine();
    EXPECT_FALSE(bus().engineRunning);
    EXPECT_EQ(face(), destroyme::dm->engineoff.get());
    EXPECT_TRUE(pulsing());
    // Only the toggle: an engine started another way leaves the button alone.
    bus().startEngine();
    EXPECT_EQ(face(), destroyme::dm->engineoff.get());
}

// D, N, R on the lever: drive shows gear-up only, reverse gear-down only, neutral keeps both.
TEST_F(DrivingHudTest, GearLeverShiftsAndSwapsTheGearButtons) {
    start(1, 0);
    destroyme::dm->stopstartupcoroutinemode1();
    destroyme::dm->gearbox->setActive(true);  // the race shows it
    Slider& lever = *object("Canvas/gearbox/gearlever/lever").getComponent<Slider>();
    const struct {
        float stop;
        int gear;
        bool neutral, up, down;
    } stops[] = {
        {2, -1, false, false, true},
        {1, -1, true, false, true},
        {0, 0, false, true, false},
        {1, 0, true, true, false},
    };
    for (const auto& s : stops) {
        SCOPED_TRACE(s.stop);
        lever.setValue(s.stop);
        step();
        EXPECT_EQ(bus().currentGear, s.gear);
        EXPECT_EQ(bus().neutralGear, s.neutral);
        EXPECT_TRUE(bus().semiAutomaticGear);
        EXPECT_EQ(destroyme::dm->gearup->activeSelf(), s.up);
        EXPECT_EQ(destroyme::dm->geardown->activeSelf(), s.down);
    }
}

// While the bus stays in a fuel station the gauge rises by the refill speed per second, up to
// full; outside it stays.
TEST_F(DrivingHudTest, AFuelStationFillsTheGaugeWhileTheBusStays) {
    start(0, 1);
    Image* gauge = MainmenuScript::fuelimage.get();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge, object("Canvas/xspeed/fuelgauge/fuelimage").getComponent<Image>());
    gauge->setFillAmount(0.2f);
    GameObject& station = engine->activeScene()->createRoot("station");
    station.transform().setPosition(bus().transform().position() + glm::vec3(0, 1, 0));
    station.addComponent<BoxCollider>(glm::vec3(10, 4, 20), glm::vec3(0.0f), true);
    station.addComponent<RefuelZone>().refillSpeed = 0.1f;
    runSeconds(2.0);
    EXPECT_NEAR(gauge->fillAmount(), 0.4f, 0.02f);
    runSeconds(10.0);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 1.0f);
    station.transform().setPosition({5000, 0, 5000});
    gauge->setFillAmount(0.5f);
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.5f);
}

// Level files place fuel stations as zones with the "FuelStation" behaviour.
TEST_F(DrivingHudTest, LevelFilesPlaceFuelStationsWithTheirRefillSpeed) {
    start(0, 1);
    const ZoneBehaviours::Attach* attach =
        engine->requireSystem<ZoneBehaviours>().find("FuelStation");
    ASSERT_NE(attach, nullptr);
    const LevelData spec;
    for (const auto& [fields, speed] : {std::pair{nlohmann::json::object(), 10.0f},
                                        std::pair{nlohmann::json{{"refillSpeed", 0.25}}, 0.25f}}) {
        GameObject& zone = engine->activeScene()->createRoot("fuelzone");
        LevelBuildContext level(*engine, zone, spec);
        (*attach)(zone, fields, level);
        ASSERT_NE(zone.getComponent<RefuelZone>(), nullptr);
        EXPECT_FLOAT_EQ(zone.getComponent<RefuelZone>()->refillSpeed, speed);
    }
}

}  // namespace
}  // namespace bl::test
