/*
 * Sends pointer, keyboard and gamepad events through the UI and checks which button operations get
 * called. The fixture's ops object records each call as text in order, so a test compares the
 * whole list and also notices calls that should not have happened. The tests cover which control a
 * click hits, the states that switch a button off, a press let go elsewhere, a lost target, and
 * moving the focus without a pointer.
 */
#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"

namespace bl::test {

namespace {

class ButtonTest : public UiFixture {};

TEST_F(ButtonTest, ClickReachesTheBoundOperationWithItsArgument) {
    Button& b = addButton("mode2", {300, 300}, "selectmode", "2");
    EXPECT_EQ(b.operation(), "selectmode");
    EXPECT_EQ(b.argument(), "2");
    EXPECT_EQ(b.target(), ops);
    click({300, 300});
    EXPECT_EQ(ops->calls, std::vector<std::string>{"selectmode 2"});
    // A click on empty canvas must add nothing to the list.
    click({800, 800});
    EXPECT_EQ(ops->calls.size(), 1u);
}

TEST_F(ButtonTest, TheTopMostTargetTakesTheClickAndPanelsAboveBlockIt) {
    addButton("below", {300, 300}, "below");
    addButton("above", {320, 300}, "above");
    // The point lies between the two centres and on both buttons; the one added later is on top.
    click({310, 300});
    EXPECT_EQ(ops->calls, std::vector<std::string>{"above"});
    GameObject& cover = canvas->createChild("cover");
    cover.addComponent<RectTransform>().stretch();
    // Half transparent and without a button, yet the image still takes the click from what lies
    // under it.
    cover.addComponent<Image>(glm::vec4(0, 0, 0, 0.5f));
    click({310, 300});
    EXPECT_EQ(ops->calls.size(), 1u);
}

struct ClickableCase {
    const char* what;
    bool interactable, enabled, active;
    bool clicks;
};

TEST_F(ButtonTest, OnlyActiveEnabledInteractableButtonsClick) {
    const ClickableCase cases[] = {
        {"all on", true, true, true, true},
        {"not interactable", false, true, true, false},
        {"disabled", true, false, true, false},
        {"inactive", true, true, false, false},
    };
    for (const ClickableCase& c : cases) {
        SCOPED_TRACE(c.what);
        ops->calls.clear();
        Button& b = addButton(c.what, {600, 600}, "op");
        b.setInteractable(c.interactable);
        b.setEnabled(c.enabled);
        b.gameObject().setActive(c.active);
        click({600, 600});
        // A second click, made directly on the button, follows the same rules as the pointer. A
        // working button therefore records two calls and a blocked one none.
        EXPECT_EQ(b.click(), c.clicks);
        EXPECT_EQ(ops->calls.size(), c.clicks ? 2u : 0u);
        // The next case puts its button at the same spot, so this one has to be gone first.
        engine->destroy(b.gameObject());
        step();
    }
}

TEST_F(ButtonTest, ReleasingAwayFromTheButtonCancelsTheClick) {
    addButton("b", {300, 300}, "op");
    input->inject(InputEvent::pointerDown(px({300, 300})));
    step();
    // The press starts on the button in an earlier frame; only the release happens elsewhere.
    input->inject(InputEvent::pointerMove(px({900, 900})));
    input->inject(InputEvent::pointerUp(px({900, 900})));
    step();
    EXPECT_TRUE(ops->calls.empty());
}

TEST_F(ButtonTest, ATargetThatIsGoneLogsAnErrorInsteadOfCalling) {
    Button& b = addButton("b", {300, 300}, "op");
    engine->destroy(ops->gameObject());
    step();
    // True means that the button accepted the click, not that an operation ran.
    EXPECT_TRUE(b.click());
    EXPECT_TRUE(loggedError("MissingReferenceError"));
}

TEST_F(ButtonTest, KeyboardAndGamepadMoveTheFocusAndPressOnAPanel) {
    GameObject& page = addPage("page");
    addButton("top", {300, 200}, "top", "", &page);
    addButton("middle", {300, 400}, "middle", "", &page);
    addButton("right", {700, 400}, "right", "", &page);
    // With nothing focused yet, the first arrow lands on the top control instead of moving past
    // it.
    key(Key::Down);
    EXPECT_EQ(ui->focused()->name(), "top");
    key(Key::Down);
    EXPECT_EQ(ui->focused()->name(), "middle");
    key(Key::Right);
    EXPECT_EQ(ui->focused()->name(), "right");
    key(Key::Return);
    // The last number is the pad's id, and the button events below must carry the same 7.
    input->inject({InputEvent::Type::GamepadAdded, {}, 0, 7});
    input->inject(InputEvent::gamepadButton(7, GamepadButton::DpadLeft, true));
    step();
    // The pad moved the focus left from "right", so A presses "middle"; the recorded list shows
    // both devices sharing one focus.
    input->inject(InputEvent::gamepadButton(7, GamepadButton::A, true));
    step();
    EXPECT_EQ(ops->calls, (std::vector<std::string>{"right", "middle"}));
}

TEST_F(ButtonTest, FocusSkipsButtonsHiddenUnderAPanel) {
    addButton("menu", {300, 300}, "menu");
    GameObject& popup = canvas->createChild("popup");
    popup.addComponent<RectTransform>().stretch();
    popup.addComponent<Image>(glm::vec4(0, 0, 0, 0.6f));
    addButton("ok", {960, 700}, "ok", "", &popup);
    // The popup's image covers the whole canvas, so Tab has to pass over "menu" although it was
    // added first.
    key(Key::Tab);
    key(Key::Return);
    EXPECT_EQ(ops->calls, std::vector<std::string>{"ok"});
}

}  // namespace

}  // namespace bl::test
