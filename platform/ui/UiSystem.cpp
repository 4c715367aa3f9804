/*
 * Lays out the canvases, paints them, and turns pointer, keyboard and gamepad input into clicks,
 * slider moves, 3D drags and focus changes. `layout` flattens the object trees into a list of
 * `UiNode`, back to front, and nearly everything else works on that list: painting walks it
 * forwards, hit tests backwards. `processInput` lays out, brings the focus up to date with
 * `syncFocus`, then offers each event to the keyboard grab and after that to `handle`. When
 * `handle` returns true the screen may have changed, so layout and focus are redone before the
 * next event. Node pointers are good only for the list they came from.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/PointerEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/KeyboardGrab.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

#ifndef BUSLINE_FONT_DIR
// Used when the constructor gets no font directory; a build can define its own.
#define BUSLINE_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace bl {

namespace {

// Whether keys and pad can land here: a button that can be clicked now, or a slider that is active
// and interactable.
bool focusable(const UiNode& n) {
    return (n.button && n.button->clickable()) ||
           (n.slider && n.slider->interactable() && n.slider->isActiveAndEnabled());
}

// The result points into `nodes`, so it must not outlive that vector.
const UiNode* findNode(const std::vector<UiNode>& nodes, const GameObject* object) {
    if (!object) return nullptr;
    for (const UiNode& n : nodes)
        if (n.object == object) return &n;
    return nullptr;
}

// Looks no further than the nearest panel: if that one is inactive, the object counts as being in
// none.
FocusPanel* panelOf(const GameObject& object) {
    FocusPanel* p = object.getComponentInParent<FocusPanel>();
    return p && p->isActiveAndEnabled() ? p : nullptr;
}

const UiNode* findIn(const std::vector<const UiNode*>& nodes, const GameObject* object) {
    if (!object) return nullptr;
    for (const UiNode* n : nodes)
        if (n->object == object) return n;
    return nullptr;
}

// The candidates inside `panel` (all of them for none).
std::vector<const UiNode*> insidePanel(const FocusPanel* panel,
                                       const std::vector<const UiNode*>& candidates) {
    std::vector<const UiNode*> out;
    for (const UiNode* n : candidates)
        if (!panel || panelOf(*n->object) == panel) out.push_back(n);
    return out;
}

// Keeps the order of `nodes`, so an index `FocusNavigator` returns for these rectangles also picks
// the node.
std::vector<UiRect> rectsOf(const std::vector<const UiNode*>& nodes) {
    std::vector<UiRect> out;
    out.reserve(nodes.size());
    for (const UiNode* n : nodes) out.push_back(n->rect);
    return out;
}

}  // namespace

UiSystem::UiSystem(Engine& engine, std::string fontDirectory)
    : engine_(engine),
      fonts_(fontDirectory.empty() ? BUSLINE_FONT_DIR : std::move(fontDirectory), engine.log()) {
    connectRenderer();
}

// Does its work once, but is tried from the constructor and again on every `processInput`, so a
// render system that appears later still gets the painter.
void UiSystem::connectRenderer() {
    if (rendererConnected_) return;
    if (auto* rs = engine_.system<RenderSystem>()) {
        rs->setOverlayPainter(
            [this](OverlayList& list, glm::ivec2 screen) { paint(list, screen); });
        rendererConnected_ = true;
    }
}

void UiSystem::shutdown() {
    // The painter captured `this`, so the renderer must let go of it before this system goes away.
    if (auto* rs = engine_.system<RenderSystem>(); rs && rendererConnected_)
        rs->setOverlayPainter(nullptr);
    rendererConnected_ = false;
    canvases_.clear();
}

// Without a render system a fixed size stands in, so layout and input still work headless.
glm::ivec2 UiSystem::screenSize() const {
    if (auto* rs = engine_.system<RenderSystem>()) return rs->screenSize();
    return {1280, 720};
}

// Walks one object and its children. `offset` and `scale` map a canvas point p to the pixel offset
// + scale * p. `parentRect` is in canvas units before that mapping, so scaling an object carries
// its whole subtree along.
void UiSystem::layoutTree(GameObject& object, const UiRect& parentRect, glm::vec2 offset,
                          glm::vec2 scale, std::vector<UiNode>& out) const {
    if (!object.activeInHierarchy()) return;
    UiRect local = parentRect;
    RectTransform* rt = nullptr;
    // The rectangle counts even if its component is disabled; only the graphics, buttons and
    // sliders below are checked for being active. An object without one takes its parent's
    // rectangle.
    for (const auto& c : object.components())
        if ((rt = kinds_.of(*c).rect)) break;
    if (rt) {
        local = rt->rectIn(parentRect);
        // Scale about the pivot: p -> q + s (p - q), then through the parent's mapping.
        const glm::vec2 q = local.min + local.size() * rt->pivot;
        const glm::vec2 s = glm::vec2(object.transform().localScale()) * rt->scaleIn(parentRect);
        // Keeps the pivot where it was. For x from 100 to 200, pivot 0.5, own scale 2 and an
        // identity parent: q = 150, offset = 150 - 300 = -150, and the edges land at 50 and 250,
        // still centred on 150.
        offset = offset + scale * (q - s * q);
        scale = scale * s;
    }
    UiNode node;
    node.object = &object;
    node.rect = {offset + scale * local.min, offset + scale * local.max};
    // A negative scale turns the corners around; `contains` and the painting need min below max.
    if (node.rect.max.x < node.rect.min.x) std::swap(node.rect.min.x, node.rect.max.x);
    if (node.rect.max.y < node.rect.min.y) std::swap(node.rect.min.y, node.rect.max.y);
    node.scale = std::abs(scale.y);
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        const UiComponentKinds::Parts parts = kinds_.of(*c);
        if (Graphic* g = parts.graphic) {
            node.graphics.push_back(g);
            node.hittable = node.hittable || g->raycastTarget();
        }
        if (parts.button) node.button = parts.button;
        if (parts.slider) node.slider = parts.slider;
    }
    // A node needs a graphic or a button to be listed, so a slider alone gives none. It goes in
    // before its children, which therefore paint over it and are hit first.
    if (!node.graphics.empty() || node.button) out.push_back(std::move(node));
    for (const auto& child : object.children()) layoutTree(*child, local, offset, scale, out);
}

std::vector<UiNode> UiSystem::layout() const {
    std::vector<UiNode> out;
    const glm::ivec2 screen = screenSize();
    std::vector<Canvas*> order = canvases_.items();
    // A stable sort keeps canvases of equal `sortOrder` in their listed order, so which one is on
    // top does not flicker between frames.
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : order) {
        // A canvas inside another canvas is laid out as part of its parent.
        if (c->gameObject().parent() && c->gameObject().parent()->getComponentInParent<Canvas>())
            continue;
        const float k = c->scaleFor(screen);
        // The root is the screen in canvas units: at 1280x720 and k = 0.5 it is 2560x1440, and
        // passing k as the scale brings it back to 1280x720 pixels.
        const UiRect root{{0, 0}, glm::vec2(screen) / k};
        layoutTree(c->gameObject(), root, {0, 0}, glm::vec2(k), out);
    }
    return out;
}

// Goes from the last node to the first because the last is painted on top. A button catches the
// pointer even without a raycast target among its graphics. Null means the pointer is over no UI.
const UiNode* UiSystem::hitTest(const std::vector<UiNode>& nodes, const glm::vec2& pixel) const {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if ((it->hittable || it->button) && it->rect.contains(pixel)) return &*it;
    return nullptr;
}

// Physics is asked first, as far as the camera's far plane; the renderer's own pick is used if the
// ray hits nothing or there is no physics. Null without a main camera.
GameObject* UiSystem::pick3d(const glm::vec2& p) const {
    auto* rs = engine_.system<RenderSystem>();
    Camera* cam = rs ? rs->mainCamera() : nullptr;
    if (!cam) return nullptr;
    if (auto* physics = engine_.system<PhysicsWorld>()) {
        const Ray ray = cam->screenPointToRay(p, rs->screenSize());
        if (auto hit = physics->raycast(ray.origin, ray.direction, cam->farClip()))
            return &hit->gameObject();
    }
    return rs->pick(p);
}

// Decides what the whole press belongs to until `pointerUp`: a slider, a button, another UI object
// that gets drags, or, with no UI under the pointer, a 3D object. Using the pointer also hides the
// focus ring.
void UiSystem::pointerDown(const glm::vec2& p, const std::vector<UiNode>& nodes) {
    focusVisible_ = false;
    const UiNode* hit = hitTest(nodes, p);
    pressed_ = hit ? hit->object : nullptr;
    sliderDrag_.reset();
    dragTarget_.reset();
    if (!hit) {
        dragTarget_ = pick3d(p);
        return;
    }
    // Keys carry on from the control the pointer used last.
    if (focusable(*hit)) focusOn(hit->object);
    if (hit->slider && hit->slider->interactable()) {
        sliderDrag_ = hit->object;
        // Across a slider from 200 to 400, a press at 250 gives 0.25. The minimum of one pixel
        // avoids dividing by a zero width.
        const float t = (p.x - hit->rect.min.x) / std::max(hit->rect.size().x, 1.0f);
        hit->slider->setNormalizedValue(std::clamp(t, 0.0f, 1.0f));
    } else if (hit->button) {
        if (hit->button->interactable()) hit->button->setState(Button::State::Pressed);
    } else {
        dragTarget_ = hit->object;
    }
}

void UiSystem::pointerMove(const glm::vec2& p, const glm::vec2& delta, bool held,
                           const std::vector<UiNode>& nodes) {
    const UiNode* hit = hitTest(nodes, p);
    GameObject* over = hit ? hit->object : nullptr;
    // A pressed button goes back to Normal when the pointer leaves it, but `pressed_` stays, so
    // returning and releasing there is still a click.
    if (over != hovered_.get()) {
        if (const UiNode* old = findNode(nodes, hovered_.get()); old && old->button)
            old->button->setState(Button::State::Normal);
        hovered_ = over;
    }
    if (hit && hit->button && hit->button->state() != Button::State::Pressed)
        hit->button->setState(Button::State::Highlighted);
    if (!held) return;
    // Follows the slider that was pressed, not the one under the pointer, so a drag may leave the
    // rectangle; the value then stays at the nearer end.
    if (const UiNode* s = findNode(nodes, sliderDrag_.get()); s && s->slider) {
        const float t = (p.x - s->rect.min.x) / std::max(s->rect.size().x, 1.0f);
        s->slider->setNormalizedValue(std::clamp(t, 0.0f, 1.0f));
    }
    if (GameObject* target = dragTarget_.get())
        engine_.deliverPointerDrag(*target, PointerEvent{p, delta, 0});
}

// True only if a button was clicked and `click` accepted it. The pressed object is looked up in
// the current list, so a button that has since left the layout is not clicked.
bool UiSystem::pointerUp(const glm::vec2& p, const std::vector<UiNode>& nodes) {
    const UiNode* pressed = findNode(nodes, pressed_.get());
    bool clicked = false;
    if (pressed && pressed->button) {
        pressed->button->setState(Button::State::Normal);
        // A click is a press and a release on the same button.
        const UiNode* hit = hitTest(nodes, p);
        if (hit && hit->object == pressed->object) clicked = pressed->button->click();
    }
    pressed_.reset();
    sliderDrag_.reset();
    dragTarget_.reset();
    return clicked;
}

std::vector<const UiNode*> UiSystem::focusCandidates(const std::vector<UiNode>& nodes) const {
    // Controls hidden under a panel, an ad or another control cannot take the focus.
    std::vector<const UiNode*> out;
    // Tested at the centre alone: a control covered only at its edge still counts. `hitTest` must
    // get this same list, because nodes are compared by address.
    for (const UiNode& n : nodes)
        if (focusable(n) && hitTest(nodes, n.rect.center()) == &n) out.push_back(&n);
    return out;
}

// The control the panel last had focused, or null if it is no longer laid out, cannot be used, or
// now belongs to another panel.
const UiNode* UiSystem::remembered(const FocusPanel& panel,
                                   const std::vector<UiNode>& nodes) const {
    const UiNode* n = findNode(nodes, panel.lastFocus());
    if (!n || !focusable(*n) || panelOf(*n->object) != &panel) return nullptr;
    // Only a cover from outside the panel is let pass: the ad overlay takes a closed page's
    // banner away a step later, and a control still covered after that loses the focus again.
    const UiNode* top = hitTest(nodes, n->rect.center());
    return top == n || !top || panelOf(*top->object) != &panel ? n : nullptr;
}

void UiSystem::focusIn(FocusPanel* panel, const std::vector<const UiNode*>& candidates,
                       const std::vector<UiNode>& nodes) {
    if (const UiNode* back = panel ? remembered(*panel, nodes) : nullptr) {
        // A control let through while covered is not among the candidates, so `syncFocus` would
        // not record its rectangle. Kept here, it gives the next pass a place to measure from if
        // the focus is lost.
        focusRect_ = back->rect;
        focusOn(back->object);
        return;
    }
    const std::vector<const UiNode*> inside = insidePanel(panel, candidates);
    // Without a remembered control the navigator picks the starting one; with nothing inside the
    // panel the focus is emptied.
    if (const auto i = FocusNavigator::first(rectsOf(inside)))
        focusOn(inside[*i]->object);
    else
        focus_.reset();
}

// Focus changes go through here so that the control's panel can return to it later. Clearing the
// focus leaves that memory alone.
void UiSystem::focusOn(GameObject* control) {
    focus_ = control;
    if (FocusPanel* p = control ? panelOf(*control) : nullptr) p->remember(control);
}

// Must run after each new layout, before events are handled, as they rely on `openPanel_` and
// `focus_` matching what is on screen.
void UiSystem::syncFocus(const std::vector<UiNode>& nodes) {
    const std::vector<const UiNode*> candidates = focusCandidates(nodes);
    // The open panel is the one of the top-most control that belongs to a panel.
    FocusPanel* panel = nullptr;
    // Backwards, because later nodes lie on top.
    for (auto it = candidates.rbegin(); it != candidates.rend() && !panel; ++it)
        panel = panelOf(*(*it)->object);
    const UiNode* current = findIn(candidates, focus_.get());
    if (panel != openPanel_.get()) {
        openPanel_ = panel;
        // Back to driving: the ring waits for a Tab, so Enter cannot press an unseen control.
        if (!panel) focusVisible_ = false;
        // Leaving every panel (an ad on top) keeps a focus the overlay handed out.
        if (panel || !current) focusIn(panel, candidates, nodes);
    } else if (focus_ && !current) {
        // The focused control went (hidden, covered, replaced): the nearest one in the panel.
        focus_.reset();
        // Distances run from `focusRect_`, the place saved on an earlier pass, since the lost
        // control may have no node now. If the panel has no candidates the focus stays empty.
        float best = std::numeric_limits<float>::max();
        for (const UiNode* n : insidePanel(panel, candidates))
            if (const float d = glm::distance(n->rect.center(), focusRect_.center()); d < best) {
                best = d;
                focus_ = n->object;
            }
    }
    if (const UiNode* f = findIn(candidates, focus_.get())) {
        // Saved on every pass, so it follows a control that moves.
        focusRect_ = f->rect;
        focusOn(f->object);
    }
}

// For moves outside the event loop, such as the stick's, where no current list is at hand.
void UiSystem::moveFocus(Direction d) {
    moveFocus(d, layout());
}

void UiSystem::moveFocus(Direction d, const std::vector<UiNode>& nodes) {
    const std::vector<const UiNode*> candidates = focusCandidates(nodes);
    const bool wasVisible = focusVisible_;
    focusVisible_ = true;
    const UiNode* from = findIn(candidates, focus_.get());
    // No usable focus yet: start in the open panel, and if it offers nothing, anywhere on screen.
    // This key then only places the focus.
    if (!from) {
        focusIn(openPanel_.get(), candidates, nodes);
        if (!focus_) focusIn(nullptr, candidates, nodes);
        return;
    }
    // The first navigation key only shows where the focus is.
    if (!wasVisible) return;
    if (from->slider && (d == Direction::Left || d == Direction::Right)) {
        Slider& s = *from->slider;
        const float range = s.maxValue() - s.minValue();
        // Whole-number sliders with a range up to 20 move by 1; others by a twentieth of the
        // range, so 5 for 0 to 100 and 0.05 for 0 to 1.
        const float step = s.wholeNumbers() && std::abs(range) <= 20.0f ? 1.0f : range * 0.05f;
        s.setValue(s.value() + (d == Direction::Right ? step : -step));
        return;
    }
    if (d == Direction::Next || d == Direction::Previous) {
        const std::size_t n = candidates.size();
        const auto at = static_cast<std::size_t>(
            std::find(candidates.begin(), candidates.end(), from) - candidates.begin());
        // Wraps at both ends. With five controls, Previous from index 0 gives (0 + 4) % 5 = 4;
        // adding n - 1 avoids going below zero in an unsigned type.
        focusOn(candidates[(at + (d == Direction::Next ? 1 : n - 1)) % n]->object);
        return;
    }
    std::vector<const UiNode*> others;
    for (const UiNode* n : candidates)
        if (n != from) others.push_back(n);
    // With nothing in that direction the focus stays where it is.
    if (const auto i = FocusNavigator::nearest(from->rect, rectsOf(others), d))
        focusOn(others[*i]->object);
}

// Affects buttons only; a focused slider ignores it.
void UiSystem::submitFocused() {
    GameObject* f = focus_.get();
    if (!f || !f->activeInHierarchy()) return;
    if (auto* b = f->getComponent<Button>()) b->click();
}

bool UiSystem::pressBack() {
    FocusPanel* panel = openPanel_.get();
    Button* back = panel ? panel->back() : nullptr;
    return back && back->click();
}

// Needs a visible ring, so Enter or A outside a panel cannot press a control the player does not
// see as focused.
bool UiSystem::submitShownFocus() {
    if (!focusVisible_ || !focus_) return false;
    submitFocused();
    return true;
}

// Searches the focus candidates, so a covered or unusable button does not react to its key. The
// top-most match wins and ends the search, even if its `click` returns false.
bool UiSystem::pressShortcut(const std::vector<UiNode>& nodes,
                             const std::function<bool(const KeyShortcut&)>& matches) {
    const std::vector<const UiNode*> candidates = focusCandidates(nodes);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (!(*it)->button) continue;
        for (const auto& c : (*it)->object->components()) {
            const auto* s = dynamic_cast<const KeyShortcut*>(c.get());
            if (s && s->isActiveAndEnabled() && matches(*s)) return (*it)->button->click();
        }
    }
    return false;
}

// Keys while no panel is open. Return is kept for the focused control and never reaches the
// shortcuts; Space does.
bool UiSystem::handleHudKey(Key k, bool repeat, const std::vector<UiNode>& nodes) {
    if (repeat) return false;
    if (k == Key::Return) return submitShownFocus();
    return pressShortcut(nodes, [k](const KeyShortcut& s) { return s.matchesKey(k); });
}

bool UiSystem::handleHudPad(GamepadButton b, const std::vector<UiNode>& nodes) {
    if (b == GamepadButton::A) return submitShownFocus();
    return pressShortcut(nodes, [b](const KeyShortcut& s) { return s.matchesPad(b); });
}

// True asks the caller for a new layout. Tab works with or without a panel. Tab and the arrows
// accept repeats, so holding one keeps moving, while confirming and going back need a fresh press.
bool UiSystem::handleKey(Key k, bool repeat, const std::vector<UiNode>& nodes) {
    if (k == Key::Tab) {
        moveFocus(leftShift_ || rightShift_ ? Direction::Previous : Direction::Next, nodes);
        return false;
    }
    if (!openPanel_) return handleHudKey(k, repeat, nodes);
    switch (k) {
        case Key::Up:
            moveFocus(Direction::Up, nodes);
            return false;
        case Key::Down:
            moveFocus(Direction::Down, nodes);
            return false;
        case Key::Left:
            moveFocus(Direction::Left, nodes);
            return false;
        case Key::Right:
            moveFocus(Direction::Right, nodes);
            return false;
        case Key::Return:
        case Key::Space:
            if (repeat) return false;
            submitFocused();
            return true;
        case Key::Escape:
        case Key::Backspace:
            return !repeat && pressBack();
        default:
            return false;
    }
}

// In a panel the pad borrows the keyboard's paths, with repeat always false; without one, buttons
// go to the shortcuts.
bool UiSystem::handlePad(GamepadButton b, const std::vector<UiNode>& nodes) {
    if (!openPanel_) return handleHudPad(b, nodes);
    switch (b) {
        case GamepadButton::DpadUp:
            return handleKey(Key::Up, false, nodes);
        case GamepadButton::DpadDown:
            return handleKey(Key::Down, false, nodes);
        case GamepadButton::DpadLeft:
            return handleKey(Key::Left, false, nodes);
        case GamepadButton::DpadRight:
            return handleKey(Key::Right, false, nodes);
        case GamepadButton::A:
            return handleKey(Key::Return, false, nodes);
        case GamepadButton::B:
            return pressBack();
        default:
            return false;
    }
}

bool UiSystem::handle(const InputEvent& e, const std::vector<UiNode>& nodes) {
    using T = InputEvent::Type;
    const auto* input = engine_.system<InputSystem>();
    switch (e.type) {
        case T::PointerDown:
            if (e.code == static_cast<int>(MouseButton::Left)) pointerDown(e.position, nodes);
            return false;
        case T::PointerUp:
            return e.code == static_cast<int>(MouseButton::Left) && pointerUp(e.position, nodes);
        case T::PointerMove:
            pointerMove(e.position, input ? input->pointerDelta() : glm::vec2(0.0f),
                        input && input->pointerHeld(MouseButton::Left), nodes);
            return false;
        case T::KeyDown:
            trackShift(e);
            return handleKey(static_cast<Key>(e.code), e.repeat, nodes);
        case T::KeyUp:
            trackShift(e);
            return false;
        case T::GamepadButtonDown:
            return handlePad(static_cast<GamepadButton>(e.code), nodes);
        default:
            return false;
    }
}

// Each shift key has its own flag, so letting go of one while the other is held still counts as
// shift.
void UiSystem::trackShift(const InputEvent& e) {
    const bool down = e.type == InputEvent::Type::KeyDown;
    if (e.code == static_cast<int>(Key::LeftShift)) leftShift_ = down;
    if (e.code == static_cast<int>(Key::RightShift)) rightShift_ = down;
}

void UiSystem::handleStick(const InputSystem& input) {
    // The left stick moves a panel's focus once per push past half way.
    const glm::vec2 stick{input.gamepadAxis(GamepadAxis::LeftX),
                          input.gamepadAxis(GamepadAxis::LeftY)};
    glm::ivec2 dir{0};
    // At most one axis is set, the stronger one, and a tie goes to x: (0.7, 0.7) is right, (0.3,
    // -0.8) is up, (0.4, 0.2) is nothing.
    if (std::abs(stick.x) > 0.5f && std::abs(stick.x) >= std::abs(stick.y))
        dir.x = stick.x > 0 ? 1 : -1;
    if (std::abs(stick.y) > 0.5f && std::abs(stick.y) > std::abs(stick.x))
        dir.y = stick.y > 0 ? 1 : -1;
    // While driving the stick steers; a push still held when a panel opens does not move it,
    // nor one while a grab has the input (a key being chosen, a text being typed).
    if (openPanel_ && !grab_ && dir != stickDirection_ && dir != glm::ivec2(0)) {
        if (dir.x) moveFocus(dir.x > 0 ? Direction::Right : Direction::Left);
        if (dir.y) moveFocus(dir.y > 0 ? Direction::Down : Direction::Up);
    }
    // Stored even when no move was made; that is how a held push is recognised. Back at the centre
    // it becomes zero, and the next push counts again.
    stickDirection_ = dir;
}

void UiSystem::processInput() {
    connectRenderer();
    const auto* input = engine_.system<InputSystem>();
    if (!input) return;
    std::vector<UiNode> nodes = layout();
    syncFocus(nodes);
    for (const InputEvent& e : input->frameEvents()) {
        // `grab_` is read anew for each event, since a click can start an edit and a key can end
        // one in the middle of a frame.
        if (grab_ && grab_->takes(e)) continue;
        // A click may open or close a panel: later events of the frame see the new screen.
        if (!handle(e, nodes)) continue;
        nodes = layout();
        syncFocus(nodes);
    }
    handleStick(*input);
}

void UiSystem::paint(OverlayList& list, glm::ivec2 /*screen*/) {
    // Lays out afresh, because input or game code may have changed things since the last list was
    // built.
    const std::vector<UiNode> nodes = layout();
    for (const UiNode& n : nodes) {
        // The tint reaches the graphics on the button's own object, not those of its children.
        const glm::vec4 tint = n.button ? n.button->tint() : glm::vec4(1.0f);
        for (Graphic* g : n.graphics) {
            UiPaint p{list, fonts_, n.rect, n.scale, tint};
            g->paint(p);
        }
    }
    const UiNode* f = findNode(nodes, focus_.get());
    if (!f || !focusVisible_) return;
    // The focus ring: four bars just outside the control.
    const float w = std::max(2.0f, 4.0f * f->scale);
    const glm::vec4 ring{1.0f, 0.85f, 0.2f, 1.0f};
    const UiRect r{f->rect.min - glm::vec2(w), f->rect.max + glm::vec2(w)};
    list.addRect(r.min, {r.max.x, r.min.y + w}, ring);
    list.addRect({r.min.x, r.max.y - w}, r.max, ring);
    // The side bars run between the top and bottom ones, so no corner is drawn twice.
    list.addRect({r.min.x, r.min.y + w}, {r.min.x + w, r.max.y - w}, ring);
    list.addRect({r.max.x - w, r.min.y + w}, {r.max.x, r.max.y - w}, ring);
}

}  // namespace bl
