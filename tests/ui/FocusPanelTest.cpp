/*
 * Checks how the focus follows pages that open, close or get covered. Two pages switch each other
 * on and off through their buttons, and each has a panel that remembers its own focused control.
 * Tests send keys, clicks and pad events, then read the focused name after the frame that handles
 * them. The later ones lay banners and covers over the pages, or let a grab take the input, to see
 * when the focus moves, waits or comes back.
 */
#include <gtest/gtest.h>

#include "platform/ui/FocusPanel.h"
#include "platform/ui/KeyboardGrab.h"
#include "tests/ui/UiFixture.h"

namespace bl::test {

namespace {

// A menu page with "play" over "settings", and a settings page with "tilt" and its Back "done";
// "settings" and "done" switch the pages as the menu script does.
class FocusPanelTest : public UiFixture {
  protected:
    FocusPanelTest() {
        menu = &page("menu");
        settings = &page("settings");
        settings->setActive(false);
        addButton("play", {400, 300}, "play", "", menu);
        Button& open = addButton("settings", {400, 500}, "settings", "", menu);
        addButton("tilt", {960, 300}, "tilt", "", settings);
        Button& done = addButton("done", {960, 900}, "done", "", settings);
        // Replaces the recorded operation with a page switch, so pressing "settings" or "done"
        // leaves ops->calls empty.
        open.bind("settings", "", [this](const std::string&) { show(*settings); });
        done.bind("done", "", [this](const std::string&) { show(*menu); });
        // Only the settings page gets a Back; the menu goes without, so that a test can press Back
        // where there is none.
        settings->getComponent<FocusPanel>()->setBack(&done);
        // This frame gives the menu's first control the focus, which the tests expect before any
        // key is pressed.
        step();
    }

    GameObject& page(const std::string& name) {
        GameObject& g = canvas->createChild(name);
        g.addComponent<RectTransform>().stretch();
        g.addComponent<FocusPanel>();
        return g;
    }
    void show(GameObject& page) {
        // Compares addresses, so exactly one of the two pages is active afterwards.
        menu->setActive(&page == menu);
        settings->setActive(&page == settings);
    }
    std::string focused() const { return ui->focused() ? ui->focused()->name() : "-"; }
    void pad(GamepadButton b) {
        // Press and release arrive in the same frame. The pad's id is 3, so a test must first add
        // a gamepad with that id.
        input->inject(InputEvent::gamepadButton(3, b, true));
        input->inject(InputEvent::gamepadButton(3, b, false));
        step();
    }

    GameObject* menu = nullptr;
    GameObject* settings = nullptr;
};

TEST_F(FocusPanelTest, APanelThatOpensFocusesItsFirstControlAndOneThatComesBackItsOwn) {
    EXPECT_EQ(focused(), "play");
    EXPECT_FALSE(ui->focusVisible()) << "the ring waits for a navigation key";
    key(Key::Down);
    EXPECT_EQ(focused(), "play") << "the first key only shows the focus";
    key(Key::Down);
    EXPECT_EQ(focused(), "settings");
    key(Key::Return);
    EXPECT_EQ(ui->openPanel(), settings->getComponent<FocusPanel>());
    EXPECT_EQ(focused(), "tilt");
    key(Key::Down);
    EXPECT_EQ(focused(), "done");
    key(Key::Return);
    EXPECT_EQ(focused(), "settings") << "the menu gets back the control it had";
    // Opened by a click, the panel still takes the focus; and remembers its own.
    click({400, 500});
    EXPECT_EQ(focused(), "done");
}

TEST_F(FocusPanelTest, EscapeBackspaceAndThePadsBPressTheOpenPanelsBack) {
    const std::vector<std::function<void()>> backs{[this] { key(Key::Escape); },
                                                   [this] { key(Key::Backspace); },
                                                   [this] { pad(GamepadButton::B); }};
    input->inject({InputEvent::Type::GamepadAdded, {}, 0, 3});
    // Each round opens the settings again by click and starts from the menu the round before
    // returned to, so all three ways face the same state.
    for (const auto& back : backs) {
        click({400, 500});
        ASSERT_TRUE(settings->activeSelf());
        back();
        EXPECT_TRUE(menu->activeSelf());
        EXPECT_EQ(focused(), "settings");
        // The menu names no Back: nothing happens.
        back();
        EXPECT_TRUE(menu->activeSelf());
    }
    EXPECT_EQ(ops->calls, (std::vector<std::string>{}));
}

TEST_F(FocusPanelTest, ControlsUnderABannerTakeNoFocusAndTheFocusMovesOffOneThatIsCovered) {
    key(Key::Down);
    key(Key::Down);
    ASSERT_EQ(focused(), "settings");
    GameObject& banner = canvas->createChild("banner");
    // Sits at the position of the "settings" button and leaves "play" free.
    banner.addComponent<RectTransform>().place({0, 0}, {400, 500}, {300, 120});
    banner.addComponent<Image>(glm::vec4(1, 0, 1, 1));
    // No key is pressed: the frame alone moves the focus off the covered control.
    step();
    EXPECT_EQ(focused(), "play");
    key(Key::Down);
    EXPECT_EQ(focused(), "play") << "nothing below reachable";
    // Shows that the focus is real: Return presses "play" and not the covered button.
    key(Key::Return);
    EXPECT_EQ(ops->calls, std::vector<std::string>{"play"});
}

TEST_F(FocusPanelTest, APanelComesBackToItsControlUnderABannerThatGoesAFrameLater) {
    // The ad overlay hides a page's banner in the step after the page closes: for that step the
    // banner still lies over the control the menu comes back to.
    GameObject& banner = canvas->createChild("banner");
    banner.addComponent<RectTransform>().place({0, 0}, {400, 500}, {300, 120});
    banner.addComponent<Image>(glm::vec4(1, 0, 1, 1));
    // Hidden at first, because a visible banner would keep the focus from reaching "settings".
    banner.setActive(false);
    key(Key::Down);
    key(Key::Down);
    key(Key::Return);
    ASSERT_EQ(focused(), "tilt");
    // Shown while the other page is open, so the menu comes back with its remembered control
    // covered during the frame that handles Escape.
    banner.setActive(true);
    key(Key::Escape);
    ASSERT_TRUE(menu->activeSelf());
    banner.setActive(false);
    step();
    EXPECT_EQ(focused(), "settings");
    // A banner that stays moves the focus off as before.
    key(Key::Return);
    banner.setActive(true);
    // As before, but the banner stays for one more frame; then the menu gives up waiting for
    // "settings" and the focus goes to "play".
    key(Key::Escape);
    step();
    EXPECT_EQ(focused(), "play");
}

TEST_F(FocusPanelTest, TheStickMovesNoFocusWhileAGrabHasTheInput) {
    struct TakesKeys : KeyboardGrab {
        // Claims key presses only. The stick's axis events are not claimed, and still they must
        // not move the focus while the grab is set.
        bool takes(const InputEvent& e) override { return e.type == InputEvent::Type::KeyDown; }
    } grab;
    input->inject({InputEvent::Type::GamepadAdded, {}, 0, 3});
    // The first key only makes the focus visible, so a later move from "play" is the stick's
    // doing.
    key(Key::Down);
    ASSERT_EQ(focused(), "play");
    // One full push downwards and back to the centre, each in its own frame, so the next push
    // counts as a new one.
    const auto push = [this] {
        input->inject(InputEvent::gamepadAxis(3, GamepadAxis::LeftY, 1.0f));
        step();
        input->inject(InputEvent::gamepadAxis(3, GamepadAxis::LeftY, 0.0f));
        step();
    };
    ui->setKeyboardGrab(&grab);
    push();
    key(Key::Down);
    EXPECT_EQ(focused(), "play");
    // Also needed for lifetime: grab is local to this test and is gone before the fixture shuts
    // the engine down.
    ui->setKeyboardGrab(nullptr);
    push();
    EXPECT_EQ(focused(), "settings");
}

TEST_F(FocusPanelTest, NoBackWorksUnderACoverOverThePanel) {
    click({400, 500});
    GameObject& cover = canvas->createChild("cover");
    cover.addComponent<RectTransform>().stretch();
    cover.addComponent<Image>(glm::vec4(0, 0, 0, 0.8f));
    step();
    // With all of the page's controls covered, no panel counts as open, so Escape finds no Back to
    // press.
    EXPECT_EQ(ui->openPanel(), nullptr);
    key(Key::Escape);
    EXPECT_TRUE(settings->activeSelf());
    cover.setActive(false);
    step();
    // Once uncovered, the panel has its focus again without a key.
    EXPECT_EQ(focused(), "tilt");
}

}  // namespace

}  // namespace bl::test
