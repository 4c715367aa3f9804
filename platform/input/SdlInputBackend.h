#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <map>

#include "platform/input/InputBackend.h"

namespace bl {

// Drains SDL's event queue: mouse, touch, keyboard and game controllers (SDL's built-in
// mapping database) become input events; window events (quit, resize, F11) go to the handler.
class SdlInputBackend : public InputBackend {
  public:
    using WindowEventHandler = std::function<void(const SDL_Event&)>;

    explicit SdlInputBackend(WindowEventHandler onWindowEvent);
    ~SdlInputBackend() override;
    std::string name() const override { return "sdl"; }
    void poll(std::vector<InputEvent>& out) override;

    static Key translateKey(SDL_Keycode key);

  private:
    void translate(const SDL_Event& e, std::vector<InputEvent>& out);
    void addController(int deviceIndex, std::vector<InputEvent>& out);

    WindowEventHandler onWindowEvent_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace bl
