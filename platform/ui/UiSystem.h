#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentList.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/input/InputCodes.h"
#include "platform/render/OverlayList.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/UiComponentKinds.h"
#include "platform/ui/UiNode.h"

namespace bl {

class Button;
class Canvas;
class Engine;
class GameObject;
class InputSystem;
class KeyShortcut;
class KeyboardGrab;
struct InputEvent;

// Lays out the canvases, draws them over the 3D view and turns this frame's input into clicks,
// slider drags, pointer drags and focus moves. Add it after the input and render systems: it
// reads the input system's events in the same input step and paints through the renderer.
class UiSystem : public EngineSystem {
  public:
    explicit UiSystem(Engine& engine, std::string fontDirectory = "");

    void processInput() override;
    void shutdown() override;

    // Every active UI object in draw order (bottom first), laid out for the window size.
    std::vector<UiNode> layout() const;
    glm::ivec2 screenSize() const;
    // The top-most node with a raycast target under a window pixel.
    const UiNode* hitTest(const std::vector<UiNode>& nodes, const glm::vec2& pixel) const;
    void paint(OverlayList& list, glm::ivec2 screen);

    // Keyboard and gamepad focus (a button or slider); shown once navigation keys are used.
    GameObject* focused() const { return focus_.get(); }
    // The control's panel remembers it, as if the player had moved there.
    void setFocus(GameObject* object) { focusOn(object); }
    bool focusVisible() const { return focusVisible_; }
    using Direction = FocusNavigator::Direction;
    void moveFocus(Direction d);
    void submitFocused();
    // The panel whose controls are on top; null when none is (or no panel is marked). With none
    // open the player is driving: arrows, Space, the d-pad and the stick are the game's, Tab and
    // Shift+Tab move the focus, Enter and pad A press it once shown, a reachable button's
    // `KeyShortcut` presses it (Escape and pad Start its `EscapeAction`).
    FocusPanel* openPanel() const { return openPanel_.get(); }
    // Presses the open panel's Back control; false when there is none to press.
    bool pressBack();
    // Active, interactable buttons and sliders whose centre a pointer would reach (pointers
    // into `nodes`).
    std::vector<const UiNode*> focusCandidates(const std::vector<UiNode>& nodes) const;

    // While set, `grab` sees each input event first (a text field being edited); null ends it.
    void setKeyboardGrab(KeyboardGrab* grab) { grab_ = grab; }
    KeyboardGrab* keyboardGrab() const { return grab_; }

    ComponentList<Canvas>& canvases() { return canvases_; }
    FontLibrary& fonts() { return fonts_; }

  private:
    void layoutTree(GameObject& object, const UiRect& parentRect, glm::vec2 offset, glm::vec2 scale,
                    std::vector<UiNode>& out) const;
    // True when the event may have changed what is on screen (a click, a Back).
    bool handle(const InputEvent& e, const std::vector<UiNode>& nodes);
    bool handleKey(Key k, bool repeat, const std::vector<UiNode>& nodes);
    bool handlePad(GamepadButton b, const std::vector<UiNode>& nodes);
    // Keys and pad buttons while no panel is open.
    bool handleHudKey(Key k, bool repeat, const std::vector<UiNode>& nodes);
    bool handleHudPad(GamepadButton b, const std::vector<UiNode>& nodes);
    // Presses the focused control if the player can see the ring.
    bool submitShownFocus();
    // Presses the top-most reachable button with a matching `KeyShortcut` (`EscapeAction` is one).
    bool pressShortcut(const std::vector<UiNode>& nodes,
                       const std::function<bool(const KeyShortcut&)>& matches);
    void trackShift(const InputEvent& e);
    void moveFocus(Direction d, const std::vector<UiNode>& nodes);
    // Follows panels opening and coming back, and moves the focus off a control that is gone.
    void syncFocus(const std::vector<UiNode>& nodes);
    // Sets the focus and lets its panel remember it.
    void focusOn(GameObject* control);
    void focusIn(FocusPanel* panel, const std::vector<const UiNode*>& candidates,
                 const std::vector<UiNode>& nodes);
    // The control `panel` focused last, if it can have the focus back.
    const UiNode* remembered(const FocusPanel& panel, const std::vector<UiNode>& nodes) const;
    void pointerDown(const glm::vec2& p, const std::vector<UiNode>& nodes);
    void pointerMove(const glm::vec2& p, const glm::vec2& delta, bool held,
                     const std::vector<UiNode>& nodes);
    bool pointerUp(const glm::vec2& p, const std::vector<UiNode>& nodes);
    void handleStick(const InputSystem& input);
    GameObject* pick3d(const glm::vec2& p) const;
    void connectRenderer();

    Engine& engine_;
    FontLibrary fonts_;
    ComponentList<Canvas> canvases_;
    bool rendererConnected_ = false;
    Ref<GameObject> pressed_;  // the UI object a pointer press started on
    Ref<GameObject> sliderDrag_;
    Ref<GameObject> dragTarget_;  // receives pointer drags
    Ref<GameObject> hovered_;
    Ref<GameObject> focus_;
    UiRect focusRect_;  // where the focus was last seen, to pass it on when its control goes
    Ref<FocusPanel> openPanel_;
    bool focusVisible_ = false;
    glm::ivec2 stickDirection_{0};
    bool leftShift_ = false, rightShift_ = false;  // followed event by event, for Shift+Tab
    KeyboardGrab* grab_ = nullptr;
    mutable UiComponentKinds kinds_;  // a cache the const layout fills
};

}  // namespace bl
