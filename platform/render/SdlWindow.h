#pragma once

#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace bl {

struct WindowOptions {
    std::string title = "Busline";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
    // Use SDL's offscreen video driver (EGL, no display needed): for headless screenshots.
    bool offscreenDriver = false;
};

// An SDL window with an OpenGL 3.3 core context, current on the calling thread.
class SdlWindow {
  public:
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    glm::ivec2 drawableSize() const;
    void swap();
    bool fullscreen() const { return fullscreen_; }
    // Desktop fullscreen; leaving it gives the window back the size it had before.
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    // Whether swaps wait for the display; when not, the app paces frames itself.
    bool vsync() const { return vsync_; }
    // Whether a window event may have changed the drawable size.
    static bool resizes(const SDL_WindowEvent& e);

  private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
    bool vsync_ = false;
    glm::ivec2 windowedSize_{0, 0};
};

}  // namespace bl
