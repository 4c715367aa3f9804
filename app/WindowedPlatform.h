#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/AppOptions.h"
#include "app/WindowAppState.h"
#include "platform/render/SdlWindow.h"

namespace bl {

class Engine;
class RenderSystem;
struct WindowPlacement;

// The platform systems of a run: input, render, UI, audio and device information, added to the
// engine in that order. Headless they use the null backends (screenshots through an offscreen
// GL context when one can be had); windowed, an SDL window with OpenGL 3.3, SDL input and SDL
// audio. Shuts the engine down before the window goes, so GL objects die with their context.
class WindowedPlatform {
  public:
    static std::unique_ptr<WindowedPlatform> install(Engine& engine, const AppOptions& options,
                                                     std::ostream& err);
    ~WindowedPlatform();
    WindowedPlatform(const WindowedPlatform&) = delete;
    WindowedPlatform& operator=(const WindowedPlatform&) = delete;

    bool hasWindow() const { return window_ != nullptr; }
    // Shows the frame just drawn; false when nothing waits for the display (pace by hand).
    bool present();

  private:
    explicit WindowedPlatform(Engine& engine) : engine_(engine) {}
    void installHeadless(const AppOptions& options);
    bool installWindowed(const AppOptions& options, std::ostream& err);
    // Empty when a real display answers; otherwise why no window can be shown.
    static std::string noDisplayReason();
    void onWindowEvent(const void* sdlEvent);
    WindowPlacement placementFor(const AppOptions& options) const;
    static glm::ivec2 displaySize();
    void rememberPlacement(const SDL_Event& e);

    Engine& engine_;
    std::unique_ptr<SdlWindow> window_;
    RenderSystem* render_ = nullptr;
    WindowAppState appState_;
};

}  // namespace bl
