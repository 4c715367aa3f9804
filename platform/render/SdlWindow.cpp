/*
 * Opens an SDL window with its GL context and takes both down again. open() is the only way to get
 * an instance and hands it over only once window and context exist, so the other methods use the
 * handles unchecked. Fullscreen changes remember the windowed size in order to restore it.
 */
#include "platform/render/SdlWindow.h"

namespace bl {

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& error) {
    // Must come before the video subsystem starts, since SDL picks its driver then.
    if (options.offscreenDriver) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // From here the object owns the subsystem and whatever is created next, so each early return
    // cleans up through the destructor.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // SDL reads these attributes when it creates the window and context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // No high-DPI drawable: pointer positions and pixels then share one scale.
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Records whether the driver accepted the interval, not just the request.
    w->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    return w;
}

// The context goes before its window, and the subsystem last. Either handle can be null after a
// failed open().
SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::setFullscreen(bool on) {
    // Without this, a repeated request for fullscreen would overwrite the saved windowed size with
    // the desktop's.
    if (on == fullscreen_) return;
    if (on) SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
    // On failure fullscreen_ keeps its old value, so a later toggle tries the same change again.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    fullscreen_ = on;
    // Without a window manager nobody restores the old size, and SDL goes on reporting the
    // desktop's while the window is its old size: the frame would be drawn too big. Setting
    // the size again makes both agree.
    if (!on) SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
}

// Showing, restoring and maximizing count too, as the size may differ afterwards.
bool SdlWindow::resizes(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            return true;
        default:
            return false;
    }
}

}  // namespace bl
