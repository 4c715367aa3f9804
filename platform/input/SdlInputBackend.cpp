/*
 * Drains SDL's event queue into `InputEvent`s. `poll` takes events one at a time and `translate`
 * maps each, using the small functions here for buttons, axes and keys; event types it has no case
 * for go to the window handler. `controllers_` holds the open controllers by SDL's joystick
 * instance id, and the same id marks each pad in the events sent on. A controller has to be opened
 * before SDL reports its buttons and axes, so `addController` comes first for each pad.
 */
#include "platform/input/SdlInputBackend.h"

namespace bl {

namespace {

// SDL numbers the middle button before the right one, unlike `MouseButton`, so a cast would mix
// them up.
MouseButton mouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return MouseButton::Left;
    }
}

// Mapped by name, so the order of `GamepadButton` need not follow SDL's numbering.
GamepadButton padButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        default:
            return GamepadButton::DpadRight;
    }
}

// Sticks run both ways from 0, while SDL reports triggers from 0 upwards only.
GamepadAxis padAxis(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        default:
            return GamepadAxis::RightTrigger;
    }
}

}  // namespace

SdlInputBackend::SdlInputBackend(WindowEventHandler onWindowEvent)
    : onWindowEvent_(std::move(onWindowEvent)) {
    // SDL queues a device-added event for each controller already plugged in, so the first `poll`
    // opens those without a separate scan.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInputBackend::~SdlInputBackend() {
    // The controllers are closed while the subsystem is still running; their handles are not valid
    // after it quits.
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Works on key codes, which follow the keyboard layout, not the key's position. Letters and digits
// are offsets: SDLK_d is 3 past SDLK_a, so it gives Key::A + 3, Key::D. The other keys have
// scattered codes and need the switch.
Key SdlInputBackend::translateKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    switch (k) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        // Keypad Enter counts as Return, so the program cannot tell the two apart.
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F11:
            return Key::F11;
        default:
            return Key::Unknown;
    }
}

// Takes a device index, which SDL uses only in the added event and which can change as devices
// come and go. The instance id read below stays the same while the controller is connected, so
// that is what is stored.
void SdlInputBackend::addController(int deviceIndex, std::vector<InputEvent>& out) {
    // Joysticks that SDL has no controller mapping for are ignored.
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // Opening a controller that is already open returns the same handle with its count raised.
    // Closing it here undoes that and leaves the first open in force, and no second GamepadAdded
    // is sent.
    if (controllers_.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    controllers_[id] = c;
    out.push_back({InputEvent::Type::GamepadAdded, {}, 0, static_cast<int>(id)});
}

void SdlInputBackend::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            out.push_back(InputEvent::pointerMove(
                {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const glm::vec2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            out.push_back(e.type == SDL_MOUSEBUTTONDOWN
                              ? InputEvent::pointerDown(p, mouseButton(e.button.button))
                              : InputEvent::pointerUp(p, mouseButton(e.button.button)));
            break;
        }
        case SDL_MOUSEWHEEL:
            out.push_back({T::Wheel, {}, 0, 0, static_cast<float>(e.wheel.y)});
            break;
        case SDL_TEXTINPUT:
            // The text is copied into the event's own string, as SDL's buffer is reused by the
            // next event polled.
            out.push_back(InputEvent::textInput(e.text.text));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key k = translateKey(e.key.keysym.sym);
            // Keys without a `Key` value stop here; otherwise they would all share the state of
            // Key::Unknown in `InputSystem`.
            if (k == Key::Unknown) break;
            // The repeat flag goes along so that `InputSystem` does not count a held key as
            // pressed again.
            out.push_back(e.type == SDL_KEYDOWN ? InputEvent::keyDown(k, e.key.repeat != 0)
                                                : InputEvent::keyUp(k));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions come normalised to the window; the handler knows the size.
            int w = 0, h = 0;
            // If the window is not found, the size stays 0 and the touch lands at the origin.
            if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID))
                SDL_GetWindowSize(win, &w, &h);
            // Scaled to the window: 0.25 across a window 800 wide is 200.
            const glm::vec2 p{e.tfinger.x * static_cast<float>(w),
                              e.tfinger.y * static_cast<float>(h)};
            const T t = e.type == SDL_FINGERDOWN ? T::TouchDown
                        : e.type == SDL_FINGERUP ? T::TouchUp
                                                 : T::TouchMove;
            out.push_back(InputEvent::touch(t, static_cast<int>(e.tfinger.fingerId), p));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index here, but an instance id in the removed, button and axis
            // events.
            addController(e.cdevice.which, out);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Only a controller that was opened is reported as removed, so each GamepadRemoved
            // follows a GamepadAdded for the same id.
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                out.push_back({T::GamepadRemoved, {}, 0, static_cast<int>(e.cdevice.which)});
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            out.push_back(InputEvent::gamepadButton(e.cbutton.which, padButton(e.cbutton.button),
                                                    e.type == SDL_CONTROLLERBUTTONDOWN));
            break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's range is -32768 to 32767, so full left comes out just below -1; `InputSystem`
            // clamps it.
            out.push_back(InputEvent::gamepadAxis(e.caxis.which, padAxis(e.caxis.axis),
                                                  static_cast<float>(e.caxis.value) / 32767.0f));
            break;
        default:
            // The handler is optional, so it is tested before the call.
            if (onWindowEvent_) onWindowEvent_(e);
            break;
    }
}

void SdlInputBackend::poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    // Runs until the queue is empty, so a frame gets everything that arrived since the last one,
    // in order.
    while (SDL_PollEvent(&e)) {
        // `translate` handles key events itself, so its default case would never pass F11 to the
        // window handler. It is passed on here and then still translated, so `InputSystem` sees
        // the key as well.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && onWindowEvent_)
            onWindowEvent_(e);
        translate(e, out);
    }
}

}  // namespace bl
