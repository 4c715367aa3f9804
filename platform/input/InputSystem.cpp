/*
 * Turns each frame's events into state that the rest of the program can ask about. `processInput`
 * clears what lasts one frame, gathers the backend's events and then the injected ones, and
 * applies them in that order. Held keys, buttons, axes and positions carry over between frames,
 * while presses, releases and movement do not. The queries only read this state, so their answers
 * hold until the next `processInput`.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/input/NullInputBackend.h"

namespace bl {

namespace {

// Pixels of pointer travel per unit of "Mouse X"/"Mouse Y".
constexpr float kPointerAxisScale = 0.1f;

// Values past the edge are not rescaled: 0.19 becomes 0, but 0.2 stays 0.2.
float deadZone(float v) {
    return std::abs(v) < InputSystem::kStickDeadZone ? 0.0f : v;
}

// Both keys held cancel out to 0.
float keyPair(const InputSystem& in, Key negative, Key positive) {
    return (in.key(positive) ? 1.0f : 0.0f) - (in.key(negative) ? 1.0f : 0.0f);
}

}  // namespace

// A null backend is replaced, so `processInput` can call `poll` without a check.
InputSystem::InputSystem(std::unique_ptr<InputBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullInputBackend>()) {}

void InputSystem::beginFrame() {
    frame_.clear();
    pointerDelta_ = {0.0f, 0.0f};
    wheel_ = 0.0f;
    mousePressed_.fill(false);
    mouseReleased_.fill(false);
    keyPressed_.fill(false);
    keyReleased_.fill(false);
    // An ended touch stays in the list for the frame it ended in, so readers can see it, and goes
    // at the start of the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches_) {
        // Holds for a touch that gets no event this frame; `applyTouch` changes it otherwise.
        t.phase = Touch::Phase::Stationary;
        t.delta = {0.0f, 0.0f};
    }
    for (GamepadState& p : pads_) p.pressed.fill(false);
}

void InputSystem::processInput() {
    beginFrame();
    backend_->poll(frame_);
    frame_.insert(frame_.end(), injected_.begin(), injected_.end());
    // Cleared once copied, so an injected event is applied in one frame only.
    injected_.clear();
    for (const InputEvent& e : frame_) apply(e);
}

// The pointer is good only until a pad is added or removed, since `pads_` may then move its
// elements.
GamepadState* InputSystem::pad(int id) {
    for (GamepadState& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

void InputSystem::applyTouch(const InputEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.id == e.id; });
    if (e.type == InputEvent::Type::TouchDown) {
        // A second down for a finger already in the list is ignored.
        if (it == touches_.end())
            touches_.push_back({e.id, e.position, {0, 0}, Touch::Phase::Began});
        return;
    }
    if (it == touches_.end()) return;
    // Adds up over the frame: moves from 10 to 14 and on to 20 give 4 + 6 = 10.
    it->delta += e.position - it->position;
    it->position = e.position;
    // A touch that began this frame stays Began through its moves, so its start is not missed. One
    // that also lifts in the same frame shows as Ended.
    if (e.type == InputEvent::Type::TouchUp)
        it->phase = Touch::Phase::Ended;
    else if (it->phase != Touch::Phase::Began)
        it->phase = Touch::Phase::Moved;
}

void InputSystem::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    // A negative code becomes a huge unsigned value, so the one upper bound check in each case
    // covers both ends.
    const auto code = static_cast<std::size_t>(e.code);
    switch (e.type) {
        case T::PointerMove:
        case T::PointerDown:
        case T::PointerUp:
            // Button events carry a position too, so a press without a move before it still moves
            // the pointer.
            pointerDelta_ += e.position - pointer_;
            pointer_ = e.position;
            if (e.type == T::PointerMove || code >= mouseHeld_.size()) break;
            mouseHeld_[code] = e.type == T::PointerDown;
            (e.type == T::PointerDown ? mousePressed_ : mouseReleased_)[code] = true;
            break;
        case T::Wheel:
            wheel_ += e.value;
            break;
        case T::KeyDown:
        case T::KeyUp:
            if (code >= keyHeld_.size()) break;
            // Only the change from up to down counts as a press. A tap within one frame leaves
            // pressed and released both set and held false.
            if (e.type == T::KeyDown && !e.repeat && !keyHeld_[code]) keyPressed_[code] = true;
            if (e.type == T::KeyUp) keyReleased_[code] = true;
            keyHeld_[code] = e.type == T::KeyDown;
            break;
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
            applyTouch(e);
            break;
        case T::GamepadAdded:
            if (!pad(e.id)) pads_.push_back(GamepadState{e.id, {}, {}, {}});
            break;
        case T::GamepadRemoved:
            // Its held buttons go with it, so none stays down after unplugging.
            std::erase_if(pads_, [&](const GamepadState& p) { return p.id == e.id; });
            break;
        case T::GamepadButtonDown:
        case T::GamepadButtonUp:
            // Events for an unknown pad are dropped, so injected ones need a GamepadAdded first.
            if (GamepadState* p = pad(e.id); p && code < p->held.size()) {
                if (e.type == T::GamepadButtonDown && !p->held[code]) p->pressed[code] = true;
                p->held[code] = e.type == T::GamepadButtonDown;
            }
            break;
        case T::GamepadAxisMove:
            if (GamepadState* p = pad(e.id); p && code < p->axes.size())
                p->axes[code] = std::clamp(e.value, -1.0f, 1.0f);
            break;
        case T::Acceleration:
            // Nothing clears this, so after the first reading `acceleration` no longer uses keys
            // or stick.
            accelerationSet_ = true;
            acceleration_ = e.vector;
            break;
        case T::TextInput:
            break;  // only in frameEvents(), for the text field being edited
    }
}

bool InputSystem::gamepadButton(GamepadButton b) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [&](const GamepadState& p) { return p.held[index(b)]; });
}

bool InputSystem::gamepadButtonDown(GamepadButton b) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [&](const GamepadState& p) { return p.pressed[index(b)]; });
}

float InputSystem::gamepadAxis(GamepadAxis a) const {
    // The front pad is the one connected longest; when it is removed the next takes over.
    return pads_.empty() ? 0.0f : deadZone(pads_.front().axes[index(a)]);
}

float InputSystem::axis(std::string_view name) const {
    if (name == "Horizontal") {
        // Left and A held together sum to -2, hence the clamp. The stick is read only when the
        // keys come to 0.
        const float k = std::clamp(
            keyPair(*this, Key::Left, Key::Right) + keyPair(*this, Key::A, Key::D), -1.0f, 1.0f);
        return k != 0.0f ? k : gamepadAxis(GamepadAxis::LeftX);
    }
    if (name == "Vertical") {
        const float k = std::clamp(
            keyPair(*this, Key::Down, Key::Up) + keyPair(*this, Key::S, Key::W), -1.0f, 1.0f);
        // SDL's stick Y grows downwards.
        return k != 0.0f ? k : -gamepadAxis(GamepadAxis::LeftY);
    }
    glm::vec2 delta = pointerDelta_;
    // A touch counts only while the pointer itself has not moved.
    if (delta == glm::vec2(0.0f) && !touches_.empty()) delta = touches_.front().delta;
    if (name == "Mouse X") return delta.x * kPointerAxisScale;
    // Screen Y grows downwards; moving up is positive.
    if (name == "Mouse Y") return -delta.y * kPointerAxisScale;
    if (name == "Mouse ScrollWheel") return wheel_;
    return 0.0f;
}

glm::vec3 InputSystem::acceleration() const {
    if (accelerationSet_) return acceleration_;
    float x = keyPair(*this, Key::A, Key::D), y = keyPair(*this, Key::S, Key::W);
    // The stick stands in only when both key axes are 0: W alone gives (0, 1, -1) whatever the
    // stick does.
    if (x == 0.0f && y == 0.0f && !pads_.empty()) {
        x = gamepadAxis(GamepadAxis::LeftX);
        y = -gamepadAxis(GamepadAxis::LeftY);
    }
    return {x, y, -1.0f};
}

}  // namespace bl
