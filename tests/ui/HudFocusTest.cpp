/*
 * Checks which inputs reach the UI while the player drives and which do so while a pause panel is
 * open. The fixture puts both on one canvas and gives the buttons handlers that log into
 * ops->calls and switch the panel, so a test reads the outcome from that log, the focused
 * control's name and the panel's active flag. The helpers inject raw events and then step a frame,
 * in which the UI acts on them. Table-driven tests run their rows in one scene, so focus, log and
 * panel state carry over from row to row unless the loop resets them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/ControlBindings.h"
#include "platform/ui/BoundShortcut.h"
#include "platform/ui/EscapeAction.h"
#include "platform/ui/KeyShortcut.h"
#include "tests/ui/UiFixture.h"

namespace bl::test {

namespace {

// A level's screen: a HUD bar without a panel (pause, the escape action; horn; a music slider)
// and a dimmed pause panel over it that the pause button opens, with "resume" as its Back.
class HudFocusTest : public UiFixture {
  protected:
    // The HUD controls are created in the order in which Tab is later expected to visit them:
    // pause, horn, musicvalue. The panel comes after them, so its full-canvas image lies on top
    // once it is active.
    HudFocusTest() {
        Button& pause = addButton("pause", {200, 100}, "pause");
        pause.gameObject().addComponent<EscapeAction>();
        // This takes the place of the binding addButton made, which only logs. The tests expect a
        // single "pause" per press, so the two must not both run.
        pause.bind("pause", "", [this](const std::string&) {
            ops->calls.push_back("pause");
            panel->setActive(true);
        });
        addButton("horn", {500, 100}, "horn");
        GameObject& s = canvas->createChild("musicvalue");
        s.addComponent<RectTransform>().place({0, 0}, {900, 100}, {300, 40});
        // Starts halfway, so a stray step in either direction would show as a value other than
        // 0.5.
        music = &s.addComponent<Slider>(0.0f, 1.0f, 0.5f);
        panel = &addPage("pausePanel");
        panel->addComponent<Image>(glm::vec4(0, 0, 0, 0.6f));
        Button& resume = addButton("resume", {960, 400}, "resume", "", panel);
        resume.bind("resume", "", [this](const std::string&) {
            ops->calls.push_back("resume");
            panel->setActive(false);
        });
        addButton("restart", {960, 600}, "restart", "", panel);
        // Back is set here and not through addPage because the button is a child of the page and
        // so cannot exist before it.
        panel->getComponent<FocusPanel>()->setBack(&resume);
        // Hidden once it is complete, so each test begins in the driving state with no open panel.
        panel->setActive(false);
        // Device 5 is the pad that pad() and stick() send from. It has to be announced, and a
        // frame run, before their events are sent.
        input->inject({InputEvent::Type::GamepadAdded, {}, 0, 5});
        step();
    }

    // Gives "-" when nothing has the focus, so the tables can compare it as a plain string without
    // touching a null pointer.
    std::string focused() const { return ui->focused() ? ui->focused()->name() : "-"; }
    // Press and release arrive in the same frame, so a button has to react to the event and not to
    // a state sampled at the frame's end.
    void pad(GamepadButton b) {
        input->inject(InputEvent::gamepadButton(5, b, true));
        input->inject(InputEvent::gamepadButton(5, b, false));
        step();
    }
    // An axis has no press event, so the deflection gets a frame of its own before the stick is
    // centred. Without the return to zero, a second push the same way would not be a fresh one.
    void stick(GamepadAxis a, float v) {
        input->inject(InputEvent::gamepadAxis(5, a, v));
        step();
        input->inject(InputEvent::gamepadAxis(5, a, 0.0f));
        step();
    }
    // Shift goes down before Tab and comes up after it, so that it is held when Tab is handled.
    void shiftTab() {
        input->inject(InputEvent::keyDown(Key::LeftShift));
        input->inject(InputEvent::keyDown(Key::Tab));
        input->inject(InputEvent::keyUp(Key::Tab));
        input->inject(InputEvent::keyUp(Key::LeftShift));
        step();
    }
    // Tabs onto `name` so that the ring shows there.
    void tabTo(const std::string& name) {
        // Focus alone is not enough: the loop goes on while the ring is hidden, even if the name
        // already matches. Eight presses allow more than two rounds of the three HUD controls, and
        // the limit ends the loop if the name is never reached. The assertions below leave only
        // this helper, not the calling test.
        for (int i = 0; i < 8 && (focused() != name || !ui->focusVisible()); ++i) key(Key::Tab);
        ASSERT_EQ(focused(), name);
        ASSERT_TRUE(ui->focusVisible());
    }

    struct Input {
        const char* what;
        std::function<void()> send;
    };
    // Everything that drives the bus, and Backspace.
    std::vector<Input> drivingInputs() {
        // Tab, Enter, pad A, Escape and pad Start are left out because they do act on the HUD;
        // other tests cover them.
        std::vector<Input> out;
        // The lambdas copy the key, since they run after this temporary list is gone. The names
        // are string literals and outlive it.
        for (const auto& [name, k] :
             std::vector<std::pair<const char*, Key>>{{"Up", Key::Up},
                                                      {"Down", Key::Down},
                                                      {"Left", Key::Left},
                                                      {"Right", Key::Right},
                                                      {"Space", Key::Space},
                                                      {"Backspace", Key::Backspace}})
            out.push_back({name, [this, k] { key(k); }});
        using B = GamepadButton;
        for (const auto& [name, b] :
             std::vector<std::pair<const char*, B>>{{"pad up", B::DpadUp},
                                                    {"pad down", B::DpadDown},
                                                    {"pad left", B::DpadLeft},
                                                    {"pad right", B::DpadRight},
                                                    {"pad B", B::B},
                                                    {"pad X", B::X}})
            out.push_back({name, [this, b] { pad(b); }});
        // Both directions on both axes add four entries to the six keys and six pad buttons, 16 in
        // all.
        for (const float v : {-1.0f, 1.0f}) {
            out.push_back({"stick x", [this, v] { stick(GamepadAxis::LeftX, v); }});
            out.push_back({"stick y", [this, v] { stick(GamepadAxis::LeftY, v); }});
        }
        return out;
    }

    GameObject* panel = nullptr;
    Slider* music = nullptr;
};

TEST_F(HudFocusTest, WithNoPanelOpenTheDrivingInputsLeaveAFocusedButtonOrSliderAlone) {
    ASSERT_EQ(ui->openPanel(), nullptr);
    // The button would show a stray press in the log, and the slider a stray Left or Right in its
    // value. All 16 inputs are tried on each.
    for (const std::string target : {"horn", "musicvalue"}) {
        for (const Input& in : drivingInputs()) {
            SCOPED_TRACE(target + " / " + in.what);
            // Repeated for each input, so every one meets a control that is focused with its ring
            // showing.
            tabTo(target);
            in.send();
            EXPECT_EQ(focused(), target);
            EXPECT_EQ(music->value(), 0.5f);
            EXPECT_EQ(ops->calls, std::vector<std::string>{});
            EXPECT_FALSE(panel->activeSelf());
        }
    }
}

TEST_F(HudFocusTest, WithNoPanelOpenTabAndShiftTabMoveTheFocusAndEnterOrPadAPressItOnceShown) {
    struct Step {
        const char* what;
        std::function<void()> send;
        const char* focus;
        std::vector<std::string> calls;
    };
    // Each row starts from the focus the row before left, and calls is the whole log so far, not
    // just that row's. Reordering rows therefore changes what they must expect: the last one holds
    // "horn" twice, once from Enter and once from pad A.
    const std::vector<Step> steps{
        {"Enter before a Tab", [this] { key(Key::Return); }, "-", {}},
        {"pad A before a Tab", [this] { pad(GamepadButton::A); }, "-", {}},
        {"the first Tab shows the ring", [this] { key(Key::Tab); }, "pause", {}},
        {"Tab", [this] { key(Key::Tab); }, "horn", {}},
        {"Tab", [this] { key(Key::Tab); }, "musicvalue", {}},
        {"Tab wraps", [this] { key(Key::Tab); }, "pause", {}},
        {"Shift+Tab wraps back", [this] { shiftTab(); }, "musicvalue", {}},
        {"Shift+Tab", [this] { shiftTab(); }, "horn", {}},
        {"Enter", [this] { key(Key::Return); }, "horn", {"horn"}},
        {"pad A", [this] { pad(GamepadButton::A); }, "horn", {"horn", "horn"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.send();
        EXPECT_EQ(focused(), s.focus);
        EXPECT_EQ(ops->calls, s.calls);
    }
    // The focus passed over pause twice without pressing it, so no panel may have opened.
    EXPECT_EQ(ui->openPanel(), nullptr);
}

TEST_F(HudFocusTest, EscapeAndPadStartPressTheReachableEscapeAction) {
    const std::vector<Input> pauses{{"Escape", [this] { key(Key::Escape); }},
                                    {"pad Start", [this] { pad(GamepadButton::Start); }}};
    for (const Input& in : pauses) {
        SCOPED_TRACE(in.what);
        // Each round logs its own "pause" and "resume", so the first round's pair must not count
        // in the second.
        ops->calls.clear();
        in.send();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(ui->openPanel(), panel->getComponent<FocusPanel>());
        // The same key now has the other meaning: with the panel open it presses resume, whose
        // handler closes the panel and leaves the HUD ready for the next round.
        key(Key::Escape);
        EXPECT_FALSE(panel->activeSelf()) << "on the panel Escape is its Back";
        EXPECT_EQ(ops->calls, (std::vector<std::string>{"pause", "resume"}));
    }
    // Not when a player could not click it: under a cover, or the marker is off.
    GameObject& cover = canvas->createChild("cover");
    // Spans x 50..350 and y 25..175, which hides the whole pause button at 100..300 by 50..150.
    cover.addComponent<RectTransform>().place({0, 0}, {200, 100}, {300, 150});
    cover.addComponent<Image>(glm::vec4(1, 0, 1, 1));
    step();
    key(Key::Escape);
    EXPECT_FALSE(panel->activeSelf()) << "covered";
    // The cover goes away first, so that the disabled marker is the only thing left to stop the
    // press. The button itself stays enabled.
    cover.setActive(false);
    canvas->findChild("pause")->getComponent<EscapeAction>()->setEnabled(false);
    step();
    key(Key::Escape);
    pad(GamepadButton::Start);
    EXPECT_FALSE(panel->activeSelf()) << "no escape action";
}

TEST_F(HudFocusTest, AKeyShortcutPressesItsReachableButtonWhileDrivingOnly) {
    GameObject& horn = *canvas->findChild("horn");
    KeyShortcut& shortcut = horn.addComponent<KeyShortcut>(Key::G, GamepadButton::LeftShoulder);
    GameObject& cover = canvas->createChild("cover");
    // Spans x 350..650, over all of horn at 400..600 but clear of pause, which ends at 300.
    cover.addComponent<RectTransform>().place({0, 0}, {500, 100}, {300, 150});
    cover.addComponent<Image>(glm::vec4(1, 0, 1, 1));
    cover.setActive(false);
    // One real key down, then two more with the second argument set, as for a key kept down,
    // spread over three frames. Only the first may press the button.
    const auto held = [this] {
        input->inject(InputEvent::keyDown(Key::G));
        step();
        input->inject(InputEvent::keyDown(Key::G, true));
        step();
        input->inject(InputEvent::keyDown(Key::G, true));
        input->inject(InputEvent::keyUp(Key::G));
        step();
    };
    // setUp brings the HUD into a state, send is the input under test, and calls is what both
    // together must log.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> send;
        std::vector<std::string> calls;
    };
    // The open-panel rows expect "pause" because their setUp presses Escape, which logs it. A
    // shortcut that still worked there would add "horn" after it.
    const std::vector<Case> cases{
        {"the key while driving", [] {}, [this] { key(Key::G); }, {"horn"}},
        {"the pad button while driving",
         [] {},
         [this] { pad(GamepadButton::LeftShoulder); },
         {"horn"}},
        {"a held key presses once", [] {}, held, {"horn"}},
        {"another key", [] {}, [this] { key(Key::H); }, {}},
        {"on an open panel", [this] { key(Key::Escape); }, [this] { key(Key::G); }, {"pause"}},
        {"the pad button on an open panel",
         [this] { key(Key::Escape); },
         [this] { pad(GamepadButton::LeftShoulder); },
         {"pause"}},
        {"covered", [&cover] { cover.setActive(true); }, [this] { key(Key::G); }, {}},
        {"not interactable",
         [&horn] { horn.getComponent<Button>()->setInteractable(false); },
         [this] { key(Key::G); },
         {}},
        {"hidden", [&horn] { horn.setActive(false); }, [this] { key(Key::G); }, {}},
        {"the shortcut off",
         [&shortcut] { shortcut.setEnabled(false); },
         [this] { pad(GamepadButton::LeftShoulder); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        step();
        c.send();
        EXPECT_EQ(ops->calls, c.calls);
        // Back to driving with the horn reachable.
        if (panel->activeSelf()) key(Key::Escape);
        cover.setActive(false);
        horn.setActive(true);
        horn.getComponent<Button>()->setInteractable(true);
        shortcut.setEnabled(true);
        // Cleared after the panel is closed, since closing it with Escape logs "resume", which
        // would otherwise count against the next case.
        ops->calls.clear();
        step();
    }
}

TEST_F(HudFocusTest, OnAPanelTheArrowsAndPadMoveAndSpaceEnterOrAPressAndDrivingHidesTheRing) {
    key(Key::Escape);
    ASSERT_EQ(focused(), "resume");
    struct Step {
        const char* what;
        std::function<void()> send;
        const char* focus;
    };
    // The opening panel has already focused resume but shows no ring, so the first arrow only
    // reveals it and the second one moves. The rows build on each other and must end on restart,
    // which the presses below rely on.
    const std::vector<Step> moves{
        {"the first arrow shows the ring", [this] { key(Key::Down); }, "resume"},
        {"Down", [this] { key(Key::Down); }, "restart"},
        {"Up", [this] { key(Key::Up); }, "resume"},
        {"pad down", [this] { pad(GamepadButton::DpadDown); }, "restart"},
        {"pad up", [this] { pad(GamepadButton::DpadUp); }, "resume"},
        {"stick down", [this] { stick(GamepadAxis::LeftY, 1.0f); }, "restart"},
    };
    for (const Step& s : moves) {
        SCOPED_TRACE(s.what);
        s.send();
        EXPECT_EQ(focused(), s.focus);
    }
    const std::vector<Input> presses{{"Space", [this] { key(Key::Space); }},
                                     {"Enter", [this] { key(Key::Return); }},
                                     {"pad A", [this] { pad(GamepadButton::A); }}};
    // The restart button only logs, so the panel stays open and the focus stays put for all three
    // inputs. Comparing with a one-entry list also catches a double press.
    for (const Input& in : presses) {
        SCOPED_TRACE(in.what);
        ops->calls.clear();
        in.send();
        EXPECT_EQ(ops->calls, std::vector<std::string>{"restart"});
    }
    // Moves from restart to resume, whose handler closes the panel when Space presses it.
    key(Key::Up);
    key(Key::Space);
    ASSERT_FALSE(panel->activeSelf());
    EXPECT_EQ(ui->openPanel(), nullptr);
    EXPECT_FALSE(ui->focusVisible()) << "back to driving, the ring waits for a Tab";
    // With the panel closed an arrow belongs to the game again, so unlike on the panel it may not
    // bring the ring back.
    key(Key::Right);
    EXPECT_FALSE(ui->focusVisible());
    key(Key::Tab);
    EXPECT_TRUE(ui->focusVisible());
}

TEST_F(HudFocusTest, ABoundShortcutFollowsThePlayersBindingAndNamesItsKey) {
    GameObject& horn = *canvas->findChild("horn");
    Text& label = horn.addComponent<Text>("HORN (G)");
    horn.setActive(false);
    // Added while the object is inactive, so the shortcut first becomes active in the next line,
    // with no ControlBindings provided yet.
    horn.addComponent<BoundShortcut>(ControlAction::Horn);
    horn.setActive(true);
    key(Key::G);
    EXPECT_EQ(ops->calls, std::vector<std::string>{"horn"}) << "no service: the built-in G";
    ControlBindings& bindings = engine->provideService(std::make_unique<ControlBindings>());
    bindings.bindKey(ControlAction::Horn, 0, Key::J);
    bindings.bindPad(ControlAction::Horn, GamepadButton::RightStick);
    // Switching the object off and on makes the shortcut take up the new bindings. No frame runs
    // before the label is checked, so the text has to change during setActive itself.
    horn.setActive(false);
    horn.setActive(true);
    EXPECT_EQ(label.text(), "HORN (J)");
    key(Key::G);
    pad(GamepadButton::LeftShoulder);
    EXPECT_EQ(ops->calls.size(), 1u) << "the old key and button do nothing";
    key(Key::J);
    pad(GamepadButton::RightStick);
    // The log was not cleared: one entry from the built-in G, one from J and one from the right
    // stick.
    EXPECT_EQ(ops->calls, (std::vector<std::string>{"horn", "horn", "horn"}));
}

}  // namespace

}  // namespace bl::test
