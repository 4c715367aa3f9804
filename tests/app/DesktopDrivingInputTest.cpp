/*
 * Checks how keys, pad buttons and pad axes turn into held driving buttons and axis values. Events
 * are injected into the input system and take effect on the next engine step, so each press or
 * release is followed by a step before anything is read. The first tests cover the default and
 * changed bindings; the others put a pause panel over the level and check that it takes the input
 * away. After a panel closes, an input that was already down has to be released and pressed again
 * before it drives.
 */
#include <gtest/gtest.h>

#include "app/DesktopDrivingInput.h"
#include "platform/input/InputSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/ui/UiFixture.h"

namespace bl::test {
namespace {

class DesktopDrivingInputTest : public EngineFixture {};

TEST_F(DesktopDrivingInputTest, KeysHoldTheirDrivingButtonOnlyWhileDown) {
    // The input system is added first because the driving input is built on a reference to it.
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
        // Every driving button is checked for each key, so a key that also held a second button
        // would fail.
        for (int b = 0; b < static_cast<int>(DrivingButton::Count); ++b)
            EXPECT_EQ(desktop.held(static_cast<DrivingButton>(b)),
                      static_cast<DrivingButton>(b) == button)
                << "key " << static_cast<int>(key) << " button " << b;
        input.inject(InputEvent::keyUp(key));
        step();
        EXPECT_FALSE(desktop.held(button));
    }
}

TEST_F(DesktopDrivingInputTest, RebindingMovesADrivingButtonToItsNewKeyAndPadButton) {
    InputSystem& input = engine->addSystem(std::make_unique<InputSystem>());
    ControlBindings bindings;
    // The bindings are passed by pointer and changed after this call, so the test also shows that
    // later changes are picked up without building the system again.
    DesktopDrivingInput& desktop =
        engine->addSystem(std::make_unique<DesktopDrivingInput>(input, nullptr, &bindings));
    loadScene([](Scene&) {});
    // Announces a pad with id 5, the id carried by the button events below.
    input.inject({InputEvent::Type::GamepadAdded, {}, 0, 5});
    bindings.bindKey(ControlAction::Gas, 0, Key::I);
    bindings.bindPad(ControlAction::Gas, GamepadButton::B);  // the brake's button, swapped
    // Samples gas and brake while the input is down, then releases it so that the next call starts
    // with nothing held.
    const auto heldBy = [&](InputEvent down, InputEvent up) {
        input.inject(down);
        step();
        const std::pair<bool, bool> held{desktop.held(DrivingButton::Gas),
                                         desktop.held(DrivingButton::Brake)};
        input.inject(up);
        step();
        return held;
    };
    using P = std::pair<bool, bool>;
    EXPECT_EQ(heldBy(InputEvent::keyDown(Key::I), InputEvent::keyUp(Key::I)), P(true, false));
    EXPECT_EQ(heldBy(InputEvent::keyDown(Key::Up), InputEvent::keyUp(Key::Up)), P(false, false));
    EXPECT_EQ(heldBy(InputEvent::keyDown(Key::W), InputEvent::keyUp(Key::W)), P(true, false));
    // B now gives gas and no longer brakes; binding it to one action took it from the other.
    EXPECT_EQ(heldBy(InputEvent::gamepadButton(5, GamepadButton::B, true),
                     InputEvent::gamepadButton(5, GamepadButton::B, false)),
              P(true, false));
    // The brake lost its pad button but keeps its key.
    EXPECT_EQ(heldBy(InputEvent::keyDown(Key::Down), InputEvent::keyUp(Key::Down)), P(false, true));
}

// A level with a dimmed pause panel over it, shut at first; its "resume" closes it.
class DesktopDrivingPanelTest : public UiFixture {
  protected:
    static constexpr int kPad = 2;

    // The driving input is given the UI here, which is how an open panel can hold it back. The
    // panel is shut again once built, and the step at the end delivers the pad's arrival before a
    // test sends events from it.
    DesktopDrivingPanelTest() {
        desktop = &engine->addSystem(std::make_unique<DesktopDrivingInput>(*input, ui));
        panel = &addPage("pausePanel");
        panel->addComponent<Image>(glm::vec4(0, 0, 0, 0.6f));
        Button& resume = addButton("resume", {960, 540}, "resume", "", panel);
        resume.bind("resume", "", [this](const std::string&) { panel->setActive(false); });
        panel->setActive(false);
        input->inject({InputEvent::Type::GamepadAdded, {}, 0, kPad});
        step();
    }

    // The step lets the systems notice the change before the test reads them.
    void showPanel(bool shown) {
        panel->setActive(shown);
        step();
    }
    void send(const InputEvent& e) {
        input->inject(e);
        step();
    }
    // Any driving button or axis.
    bool drives() const {
        for (int b = 0; b < static_cast<int>(DrivingButton::Count); ++b)
            if (desktop->held(static_cast<DrivingButton>(b))) return true;
        // Any axis value other than exactly zero counts as driving, so even a small leftover after
        // a release would be caught.
        return desktop->steerAxis() != 0.0f || desktop->gasAxis() != 0.0f ||
               desktop->brakeAxis() != 0.0f;
    }

    // One input to try: the events that press and release it, and a check that it has its own
    // effect. `what` names it in failure messages.
    struct Hold {
        const char* what;
        InputEvent down, up;
        std::function<bool(const DesktopDrivingInput&)> on;
    };
    static std::function<bool(const DesktopDrivingInput&)> button(DrivingButton b) {
        return [b](const DesktopDrivingInput& d) { return d.held(b); };
    }
    static Hold key(const char* what, Key k, DrivingButton b) {
        return {what, InputEvent::keyDown(k), InputEvent::keyUp(k), button(b)};
    }
    static Hold pad(const char* what, GamepadButton p, DrivingButton b) {
        return {what, InputEvent::gamepadButton(kPad, p, true),
                InputEvent::gamepadButton(kPad, p, false), button(b)};
    }
    // The axis is pushed to 0.9 but only has to read above 0.5, so the test does not depend on the
    // exact value that comes out.
    static Hold axis(const char* what, GamepadAxis a, float (DrivingInputSource::*read)() const) {
        return {what, InputEvent::gamepadAxis(kPad, a, 0.9f),
                InputEvent::gamepadAxis(kPad, a, 0.0f),
                [read](const DesktopDrivingInput& d) { return (d.*read)() > 0.5f; }};
    }
    // Covers keys, pad buttons and axes in one list, so each panel rule is tried on all three
    // kinds of input.
    static std::vector<Hold> holds() {
        using B = DrivingButton;
        using P = GamepadButton;
        return {key("Up", Key::Up, B::Gas),
                key("Down", Key::Down, B::Brake),
                key("Left", Key::Left, B::Left),
                key("Right", Key::Right, B::Right),
                key("Space", Key::Space, B::Handbrake),
                key("W", Key::W, B::Gas),
                key("shift", Key::LeftShift, B::Nitro),
                key("H", Key::H, B::Headlights),
                pad("pad B", P::B, B::Brake),
                pad("pad X", P::X, B::Handbrake),
                pad("pad left", P::DpadLeft, B::Left),
                pad("pad right", P::DpadRight, B::Right),
                pad("pad Y", P::Y, B::Headlights),
                pad("pad right shoulder", P::RightShoulder, B::Nitro),
                axis("stick right", GamepadAxis::LeftX, &DrivingInputSource::steerAxis),
                axis("right trigger", GamepadAxis::RightTrigger, &DrivingInputSource::gasAxis),
                axis("left trigger", GamepadAxis::LeftTrigger, &DrivingInputSource::brakeAxis)};
    }

    DesktopDrivingInput* desktop = nullptr;
    GameObject* panel = nullptr;
};

// For each input: press, open the panel, close it, release, press again. Only the first and last
// press may drive.
TEST_F(DesktopDrivingPanelTest, AnInputHeldWhenAPanelOpensLetsGoAndStaysSoUntilPressedAgain) {
    for (const Hold& h : holds()) {
        SCOPED_TRACE(h.what);
        send(h.down);
        EXPECT_TRUE(h.on(*desktop)) << "drives with no panel open";
        // The input is still physically down here; opening the panel alone must make it let go.
        showPanel(true);
        EXPECT_FALSE(drives()) << "the panel has the keys";
        showPanel(false);
        // Closing the panel does not bring the old press back, or the car would move without a new
        // press.
        EXPECT_FALSE(drives()) << "still the press from before the panel";
        send(h.up);
        send(h.down);
        EXPECT_TRUE(h.on(*desktop)) << "a new press drives";
        send(h.up);
        EXPECT_FALSE(drives());
    }
}

// Here the press comes while the panel is open, so there is no earlier driving state to drop; the
// press itself has to be ignored until it is released.
TEST_F(DesktopDrivingPanelTest, AnInputPressedOnAPanelDrivesNeitherThenNorAfterItCloses) {
    for (const Hold& h : holds()) {
        SCOPED_TRACE(h.what);
        showPanel(true);
        // Space also presses the focused resume button, which shuts the panel at once, so for that
        // input the call below changes nothing.
        send(h.down);
        EXPECT_FALSE(drives());
        showPanel(false);
        EXPECT_FALSE(drives());
        send(h.up);
        send(h.down);
        EXPECT_TRUE(h.on(*desktop));
        // Released before the next input is tried, because drives() looks at all of them together.
        send(h.up);
    }
}

TEST_F(DesktopDrivingPanelTest, SpacePressingTheButtonThatClosesThePanelPullsNoHandbrake) {
    showPanel(true);
    // Opening the panel puts the focus on its button, and Space acts on whatever has the focus;
    // without this the key would not close the panel.
    ASSERT_EQ(ui->focused(), engine->findPath("Canvas/pausePanel/resume", false));
    send(InputEvent::keyDown(Key::Space));
    ASSERT_FALSE(panel->activeSelf()) << "Space pressed resume";
    // The panel is gone but Space is still down; several more frames must not turn that same press
    // into a handbrake.
    step(3);
    EXPECT_FALSE(desktop->held(DrivingButton::Handbrake));
    send(InputEvent::keyUp(Key::Space));
    // Once released, Space is an ordinary driving key again.
    send(InputEvent::keyDown(Key::Space));
    EXPECT_TRUE(desktop->held(DrivingButton::Handbrake));
}

}  // namespace
}  // namespace bl::test
