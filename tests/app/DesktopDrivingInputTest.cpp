#include <gtest/gtest.h>

#include "app/DesktopDrivingInput.h"
#include "platform/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

class DesktopDrivingInputTest : public EngineFixture {};

TEST_F(DesktopDrivingInputTest, KeysHoldTheirDrivingButtonOnlyWhileDown) {
    InputSystem& input = engine->addSystem(std::make_unique<InputSystem>());
    DesktopDrivingInput& desktop = engine->addSystem(std::make_unique<DesktopDrivingInput>(input));
    loadScene([](Scene&) {});
    const std::vector<std::pair<Key, DrivingButton>> cases{
        {Key::Up, DrivingButton::Gas},          {Key::W, DrivingButton::Gas},
        {Key::Down, DrivingButton::Brake},      {Key::S, DrivingButton::Brake},
        {Key::Left, DrivingButton::Left},       {Key::A, DrivingButton::Left},
        {Key::Right, DrivingButton::Right},     {Key::D, DrivingButton::Right},
        {Key::Space, DrivingButton::Handbrake}, {Key::LeftShift, DrivingButton::Nitro},
        {Key::H, DrivingButton::Headlights}};
    for (const auto& [key, button] : cases) {
        input.inject(InputEvent::keyDown(key));
        step();
        for (int b = 0; b < static_cast<int>(DrivingButton::Count); ++b)
            EXPECT_EQ(desktop.held(static_cast<DrivingButton>(b)),
                      static_cast<DrivingButton>(b) == button)
                << "key " << static_cast<int>(key) << " button " << b;
        input.inject(InputEvent::keyUp(key));
        step();
        EXPECT_FALSE(desktop.held(button));
    }
}

}  // namespace
}  // namespace bl::test
