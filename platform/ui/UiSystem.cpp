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
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

#ifndef BUSLINE_FONT_DIR
#define BUSLINE_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace bl {

namespace {

bool focusable(const UiNode& n) {
    return (n.button && n.button->clickable()) ||
           (n.slider && n.slider->interactable() && n.slider->isActiveAndEnabled());
}

const UiNode* findNode(const std::vector<UiNode>& nodes, const GameObject* object) {
    if (!object) return nullptr;
    for (const UiNode& n : nodes)
        if (n.object == object) return &n;
    return nullptr;
}

glm::vec2 directionVector(UiSystem::Direction d) {
    switch (d) {
        case UiSystem::Direction::Up:
            return {0, -1};
        case UiSystem::Direction::Down:
            return {0, 1};
        case UiSystem::Direction::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

}  // namespace

UiSystem::UiSystem(Engine& engine, std::string fontDirectory)
    : engine_(engine),
      fonts_(fontDirectory.empty() ? BUSLINE_FONT_DIR : std::move(fontDirectory), engine.log()) {
    connectRenderer();
}

void UiSystem::connectRenderer() {
    if (rendererConnected_) return;
    if (auto* rs = engine_.system<RenderSystem>()) {
        rs->setOverlayPainter(
            [this](OverlayList& list, glm::ivec2 screen) { paint(list, screen); });
        rendererConnected_ = true;
    }
}

void UiSystem::shutdown() {
    if (auto* rs = engine_.system<RenderSystem>(); rs && rendererConnected_)
        rs->setOverlayPainter(nullptr);
    rendererConnected_ = false;
    canvases_.clear();
}

glm::ivec2 UiSystem::screenSize() const {
    if (auto* rs = engine_.system<RenderSystem>()) return rs->screenSize();
    return {1280, 720};
}

void UiSystem::layoutTree(GameObject& object, const UiRect& parentRect, glm::vec2 offset,
                          glm::vec2 scale, std::vector<UiNode>& out) const {
    if (!object.activeInHierarchy()) return;
    UiRect local = parentRect;
    if (auto* rt = object.getComponent<RectTransform>()) {
        local = rt->rectIn(parentRect);
        // Scale about the pivot: p -> q + s (p - q), then through the parent's mapping.
        const glm::vec2 q = local.min + local.size() * rt->pivot;
        const glm::vec2 s = glm::vec2(object.transform().localScale()) * rt->scaleIn(parentRect);
        offset = offset + scale * (q - s * q);
        scale = scale * s;
    }
    UiNode node;
    node.object = &object;
    node.rect = {offset + scale * local.min, offset + scale * local.max};
    if (node.rect.max.x < node.rect.min.x) std::swap(node.rect.min.x, node.rect.max.x);
    if (node.rect.max.y < node.rect.min.y) std::swap(node.rect.min.y, node.rect.max.y);
    node.scale = std::abs(scale.y);
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            node.graphics.push_back(g);
            node.hittable = node.hittable || g->raycastTarget();
        }
        if (auto* b = dynamic_cast<Button*>(c.get())) node.button = b;
        if (auto* s = dynamic_cast<Slider*>(c.get())) node.slider = s;
    }
    if (!node.graphics.empty() || node.button) out.push_back(std::move(node));
    for (const auto& child : object.children()) layoutTree(*child, local, offset, scale, out);
}

std::vector<UiNode> UiSystem::layout() const {
    std::vector<UiNode> out;
    const glm::ivec2 screen = screenSize();
    std::vector<Canvas*> order = canvases_.items();
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : order) {
        // A canvas inside another canvas is laid out as part of its parent.
        if (c->gameObject().parent() && c->gameObject().parent()->getComponentInParent<Canvas>())
            continue;
        const float k = c->scaleFor(screen);
        const UiRect root{{0, 0}, glm::vec2(screen) / k};
        layoutTree(c->gameObject(), root, {0, 0}, glm::vec2(k), out);
    }
    return out;
}

const UiNode* UiSystem::hitTest(const std::vector<UiNode>& nodes, const glm::vec2& pixel) const {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if ((it->hittable || it->button) && it->rect.contains(pixel)) return &*it;
    return nullptr;
}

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
    if (hit->slider && hit->slider->interactable()) {
        sliderDrag_ = hit->object;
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
    if (over != hovered_.get()) {
        if (const UiNode* old = findNode(nodes, hovered_.get()); old && old->button)
            old->button->setState(Button::State::Normal);
        hovered_ = over;
    }
    if (hit && hit->button && hit->button->state() != Button::State::Pressed)
        hit->button->setState(Button::State::Highlighted);
    if (!held) return;
    if (const UiNode* s = findNode(nodes, sliderDrag_.get()); s && s->slider) {
        const float t = (p.x - s->rect.min.x) / std::max(s->rect.size().x, 1.0f);
        s->slider->setNormalizedValue(std::clamp(t, 0.0f, 1.0f));
    }
    if (GameObject* target = dragTarget_.get())
        engine_.deliverPointerDrag(*target, PointerEvent{p, delta, 0});
}

void UiSystem::pointerUp(const glm::vec2& p, const std::vector<UiNode>& nodes) {
    const UiNode* pressed = findNode(nodes, pressed_.get());
    if (pressed && pressed->button) {
        pressed->button->setState(Button::State::Normal);
        // A click is a press and a release on the same button.
        const UiNode* hit = hitTest(nodes, p);
        if (hit && hit->object == pressed->object) pressed->button->click();
    }
    pressed_.reset();
    sliderDrag_.reset();
    dragTarget_.reset();
}

void UiSystem::moveFocus(Direction d) {
    const std::vector<UiNode> nodes = layout();
    // Controls hidden under a panel drawn above them cannot take the focus.
    std::vector<const UiNode*> candidates;
    for (const UiNode& n : nodes)
        if (focusable(n) && hitTest(nodes, n.rect.center()) == &n) candidates.push_back(&n);
    focusVisible_ = true;
    if (candidates.empty()) {
        focus_.reset();
        return;
    }
    auto current = std::find_if(candidates.begin(), candidates.end(),
                                [&](const UiNode* n) { return n->object == focus_.get(); });
    if (current == candidates.end()) {
        // First focus: the top-left control.
        const auto first = std::min_element(
            candidates.begin(), candidates.end(), [](const UiNode* a, const UiNode* b) {
                const glm::vec2 ca = a->rect.center(), cb = b->rect.center();
                return ca.y != cb.y ? ca.y < cb.y : ca.x < cb.x;
            });
        focus_ = (*first)->object;
        return;
    }
    const UiNode& from = **current;
    if (from.slider && (d == Direction::Left || d == Direction::Right)) {
        Slider& s = *from.slider;
        const float range = s.maxValue() - s.minValue();
        const float step = s.wholeNumbers() && std::abs(range) <= 20.0f ? 1.0f : range * 0.05f;
        s.setValue(s.value() + (d == Direction::Right ? step : -step));
        return;
    }
    if (d == Direction::Next) {
        focus_ = candidates[static_cast<std::size_t>(current - candidates.begin() + 1) %
                            candidates.size()]
                     ->object;
        return;
    }
    const glm::vec2 dir = directionVector(d);
    const UiNode* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const UiNode* n : candidates) {
        if (n == &from) continue;
        const glm::vec2 v = n->rect.center() - from.rect.center();
        const float along = glm::dot(v, dir);
        if (along <= 1.0f) continue;
        const float across = std::abs(v.x * dir.y - v.y * dir.x);
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = n;
        }
    }
    if (best) focus_ = best->object;
}

void UiSystem::submitFocused() {
    GameObject* f = focus_.get();
    if (!f || !f->activeInHierarchy()) return;
    if (auto* b = f->getComponent<Button>()) b->click();
}

void UiSystem::handle(const InputEvent& e, const std::vector<UiNode>& nodes) {
    using T = InputEvent::Type;
    const auto* input = engine_.system<InputSystem>();
    switch (e.type) {
        case T::PointerDown:
            if (e.code == static_cast<int>(MouseButton::Left)) pointerDown(e.position, nodes);
            break;
        case T::PointerUp:
            if (e.code == static_cast<int>(MouseButton::Left)) pointerUp(e.position, nodes);
            break;
        case T::PointerMove:
            pointerMove(e.position, input ? input->pointerDelta() : glm::vec2(0.0f),
                        input && input->pointerHeld(MouseButton::Left), nodes);
            break;
        case T::KeyDown: {
            const auto k = static_cast<Key>(e.code);
            if (k == Key::Up) moveFocus(Direction::Up);
            if (k == Key::Down) moveFocus(Direction::Down);
            if (k == Key::Left) moveFocus(Direction::Left);
            if (k == Key::Right) moveFocus(Direction::Right);
            if (k == Key::Tab) moveFocus(Direction::Next);
            if ((k == Key::Return || k == Key::Space) && !e.repeat) submitFocused();
            break;
        }
        case T::GamepadButtonDown: {
            const auto b = static_cast<GamepadButton>(e.code);
            if (b == GamepadButton::DpadUp) moveFocus(Direction::Up);
            if (b == GamepadButton::DpadDown) moveFocus(Direction::Down);
            if (b == GamepadButton::DpadLeft) moveFocus(Direction::Left);
            if (b == GamepadButton::DpadRight) moveFocus(Direction::Right);
            if (b == GamepadButton::A) submitFocused();
            break;
        }
        default:
            break;
    }
}

void UiSystem::handleStick(const InputSystem& input) {
    // The left stick moves the focus once per push past half way.
    const glm::vec2 stick{input.gamepadAxis(GamepadAxis::LeftX),
                          input.gamepadAxis(GamepadAxis::LeftY)};
    glm::ivec2 dir{0};
    if (std::abs(stick.x) > 0.5f && std::abs(stick.x) >= std::abs(stick.y))
        dir.x = stick.x > 0 ? 1 : -1;
    if (std::abs(stick.y) > 0.5f && std::abs(stick.y) > std::abs(stick.x))
        dir.y = stick.y > 0 ? 1 : -1;
    if (dir != stickDirection_ && dir != glm::ivec2(0)) {
        if (dir.x) moveFocus(dir.x > 0 ? Direction::Right : Direction::Left);
        if (dir.y) moveFocus(dir.y > 0 ? Direction::Down : Direction::Up);
    }
    stickDirection_ = dir;
}

void UiSystem::processInput() {
    connectRenderer();
    const auto* input = engine_.system<InputSystem>();
    if (!input) return;
    const std::vector<UiNode> nodes = layout();
    for (const InputEvent& e : input->frameEvents()) handle(e, nodes);
    handleStick(*input);
    if (const UiNode* f = findNode(nodes, focus_.get()); focus_ && (!f || !focusable(*f)))
        focus_.reset();
}

void UiSystem::paint(OverlayList& list, glm::ivec2 /*screen*/) {
    const std::vector<UiNode> nodes = layout();
    for (const UiNode& n : nodes) {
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
    list.addRect({r.min.x, r.min.y + w}, {r.min.x + w, r.max.y - w}, ring);
    list.addRect({r.max.x - w, r.min.y + w}, {r.max.x, r.max.y - w}, ring);
}

}  // namespace bl
