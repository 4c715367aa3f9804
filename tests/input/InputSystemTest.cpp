/*
 * Feeds made-up events to the input system and checks what a game script would read in that frame:
 * pointer edges, touch phases, axes, tilt, keys and pad buttons. Injected events take effect on
 * the next engine step, so frame injects first and then steps. Two further tests cover the mapping
 * of SDL key codes and the memory figure in DeviceInfo.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputBackend.h"
#include "platform/os/DeviceInfo.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

namespace {

class InputSystemTest : public EngineFixture {
  protected:
    // The engine owns the system; input is a plain pointer to it, valid as long as the engine
    // lives.
    InputSystemTest() { input = &engine->addSystem(std::make_unique<InputSystem>()); }
    void frame(std::initializer_list<InputEvent> events) {
        for (const auto& e : events) input->inject(e);
        step();
    }
    InputSystem* input = nullptr;
};

TEST_F(InputSystemTest, PointerEdgesLastOneFrameAndMovementFeedsTheMouseAxes) {
    frame({InputEvent::pointerMove({100, 100})});
    // Measured from the move in the frame before: 10 to the right gives Mouse X 1.0, a factor of
    // 0.1. Y drops from 100 to 90 and gives +1.0, so upward movement is positive.
    frame({InputEvent::pointerDown({110, 90})});
    EXPECT_TRUE(input->pointerPressed());
    EXPECT_TRUE(input->pointerHeld());
    EXPECT_FLOAT_EQ(input->axis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(input->axis("Mouse Y"), 1.0f);
    frame({});
    EXPECT_FALSE(input->pointerPressed());
    EXPECT_TRUE(input->pointerHeld());
    EXPECT_EQ(input->axis("Mouse X"), 0.0f);
    frame({InputEvent::pointerUp({110, 90})});
    EXPECT_TRUE(input->pointerReleased());
    EXPECT_FALSE(input->pointerHeld());
}

TEST_F(InputSystemTest, TouchesGoThroughTheirPhasesAndDriveTheAxesWithoutAMouse) {
    using T = InputEvent::Type;
    frame({InputEvent::touch(T::TouchDown, 3, {200, 200})});
    ASSERT_EQ(input->touches().size(), 1u);
    EXPECT_EQ(input->touches()[0].phase, Touch::Phase::Began);
    frame({InputEvent::touch(T::TouchMove, 3, {230, 200})});
    EXPECT_EQ(input->touches()[0].phase, Touch::Phase::Moved);
    EXPECT_FLOAT_EQ(input->axis("Mouse X"), 3.0f);
    // The lifted touch stays listed as Ended for this frame and is gone in the next one.
    frame({InputEvent::touch(T::TouchUp, 3, {230, 200})});
    EXPECT_EQ(input->touches()[0].phase, Touch::Phase::Ended);
    frame({});
    EXPECT_TRUE(input->touches().empty());
}

TEST_F(InputSystemTest, KeysAndTheLeftStickGiveTheDrivingAxesAndTheTilt) {
    frame({InputEvent::keyDown(Key::Right)});
    EXPECT_TRUE(input->keyDown(Key::Right));
    EXPECT_EQ(input->axis("Horizontal"), 1.0f);
    // A keyDown with its second argument set gives no new press, and the keyUp in the same frame
    // returns the axis to 0.
    frame({InputEvent::keyDown(Key::Right, true), InputEvent::keyUp(Key::Right)});
    EXPECT_FALSE(input->keyDown(Key::Right));
    EXPECT_EQ(input->axis("Horizontal"), 0.0f);
    frame({{InputEvent::Type::GamepadAdded, {}, 0, 1},
           InputEvent::gamepadAxis(1, GamepadAxis::LeftX, -0.8f),
           InputEvent::gamepadAxis(1, GamepadAxis::LeftY, 0.1f)});
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), -0.8f);
    EXPECT_EQ(input->axis("Vertical"), 0.0f);  // inside the dead zone
    EXPECT_FLOAT_EQ(input->acceleration().x, -0.8f);
    // The stick still rests at -0.8, but a reported acceleration takes over from it.
    frame({InputEvent::acceleration({0.3f, 0.0f, -0.9f})});
    EXPECT_FLOAT_EQ(input->acceleration().x, 0.3f);
    frame({InputEvent::gamepadButton(1, GamepadButton::A, true)});
    EXPECT_TRUE(input->gamepadButtonDown(GamepadButton::A));
    // Removing the pad releases A although no button-up event came.
    frame({{InputEvent::Type::GamepadRemoved, {}, 0, 1}});
    EXPECT_FALSE(input->gamepadButton(GamepadButton::A));
}

TEST(SdlInputBackendTest, KeyCodesMapToTheGameKeys) {
    EXPECT_EQ(SdlInputBackend::translateKey(SDLK_a), Key::A);
    EXPECT_EQ(SdlInputBackend::translateKey(SDLK_z), Key::Z);
    EXPECT_EQ(SdlInputBackend::translateKey(SDLK_7), Key::Num7);
    EXPECT_EQ(SdlInputBackend::translateKey(SDLK_KP_ENTER), Key::Return);
    EXPECT_EQ(SdlInputBackend::translateKey(SDLK_F11), Key::F11);
    EXPECT_EQ(SdlInputBackend::translateKey(SDLK_F5), Key::Unknown);
}

TEST(DeviceInfoTest, SystemMemoryComesFromTheOsUnlessOverridden) {
    DeviceInfo info;
    long kb = 0;
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    // The first line of /proc/meminfo is MemTotal in kB; dividing by 1024 gives MB.
    meminfo >> label >> kb;
    EXPECT_NEAR(info.systemMemoryMB(), kb / 1024, 64);
    info.setSystemMemoryMB(6143);
    EXPECT_EQ(info.systemMemoryMB(), 6143);
    EXPECT_EQ(info.graphicsMemoryMB(), 0);
}

}  // namespace

}  // namespace bl::test
