/*
 * Sets up an engine's platform systems, real or headless, and passes SDL events on to the window,
 * the renderer and the ad network. One of two set-ups runs first and leaves the render system in
 * render_, to which the saved render settings are then applied. While the game runs, events come
 * in through the input backend's callback, which keeps the screen size current, stores the
 * player's window changes and reports the app's state. The engine's systems hold pointers into
 * this object, so it has to outlive them.
 */
#include "app/WindowedPlatform.h"

#include "app/WindowPlacement.h"

#include "platform/ads/AdNetwork.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputBackend.h"
#include "platform/os/DeviceInfo.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlWindow.h"
#include "platform/render/ShadowSetting.h"
#include "platform/ui/UiSystem.h"

namespace bl {

std::unique_ptr<WindowedPlatform> WindowedPlatform::install(Engine& engine,
                                                            const AppOptions& options,
                                                            std::ostream& err) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<WindowedPlatform> p(new WindowedPlatform(engine));
    if (options.headless) {
        p->installHeadless(options);
    } else if (!p->installWindowed(options, err)) {
        // Both failures happen before a system is added and have already written their reason to
        // err. Dropping p still shuts the engine down through the destructor.
        return nullptr;
    }
    if (engine.hasPrefs()) {
        p->render_->setRenderScale(engine.prefs().getInt(RenderScale::kKey, RenderScale::kFull));
        p->render_->setShadows(
            engine.prefs().getInt(ShadowSetting::kKey, ShadowSetting::kDefault) != 0);
    }
    return p;
}

WindowedPlatform::~WindowedPlatform() {
    // Members are destroyed only after this body, so window_ is still open while the engine shuts
    // down.
    engine_.shutdown();
}

void WindowedPlatform::installHeadless(const AppOptions& options) {
    engine_.addSystem(std::make_unique<InputSystem>());
    render_ = &engine_.addSystem(std::make_unique<RenderSystem>());
    const glm::ivec2 size{options.windowWidth, options.windowHeight};
    render_->setScreenSize(size);
    // The size is captured by value because the factory can be called after this function has
    // returned.
    render_->setOffscreenFactory([size](std::string& error) -> std::unique_ptr<RenderBackend> {
        return GlRenderBackend::createOffscreen(size.x, size.y, error);
    });
    engine_.addSystem(std::make_unique<UiSystem>(engine_));
    engine_.addSystem(std::make_unique<AudioSystem>(engine_));
    engine_.addSystem(std::make_unique<DeviceInfo>());
}

WindowPlacement WindowedPlatform::placementFor(const AppOptions& options) const {
    std::optional<glm::ivec2> given;
    // The same two fields serve twice: windowGiven decides whether they override the saved size or
    // only stand in when there is none.
    if (options.windowGiven) given = glm::ivec2{options.windowWidth, options.windowHeight};
    const glm::ivec2 fallback{options.windowWidth, options.windowHeight};
    // With no store the size is used as it is, without clamping, and the window is not fullscreen.
    if (!engine_.hasPrefs()) return {given.value_or(fallback), false};
    return WindowPlacement::choose(engine_.prefs(), given, fallback, displaySize());
}

// The desktop's size, or 0x0 when SDL cannot say.
glm::ivec2 WindowedPlatform::displaySize() {
    SDL_DisplayMode mode{};
    // SDL counts the starts of a subsystem, so this one and its quit below leave video running if
    // something else already uses it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {0, 0};
    const bool known = SDL_GetDesktopDisplayMode(0, &mode) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return known ? glm::ivec2{mode.w, mode.h} : glm::ivec2{0, 0};
}

// Only what the player did is remembered: a resize by hand, F11.
void WindowedPlatform::rememberPlacement(const SDL_Event& e) {
    if (!engine_.hasPrefs()) return;
    // The only key event handed to this method is the F11 press, after the toggle, so the window
    // already tells the new state.
    if (e.type == SDL_KEYDOWN) {
        WindowPlacement::saveFullscreen(engine_.prefs(), window_->fullscreen());
    } else if (e.window.event == SDL_WINDOWEVENT_RESIZED && !window_->fullscreen()) {
        // Sizes taken in fullscreen are not stored, which keeps the last windowed size for the
        // next run. SDL_GetWindowSize gives screen coordinates, which can differ from the
        // drawable's pixels on a high-DPI display.
        glm::ivec2 size{0, 0};
        SDL_GetWindowSize(window_->handle(), &size.x, &size.y);
        WindowPlacement::saveSize(engine_.prefs(), size);
    }
}

// Without a display SDL falls back to its offscreen driver, where the game would run unseen at
// full speed; only a driver asked for by name (SDL_VIDEODRIVER) may be one of those.
std::string WindowedPlatform::noDisplayReason() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("cannot start SDL video: ") + SDL_GetError();
    const char* current = SDL_GetCurrentVideoDriver();
    // Copied while video is still up; a null name becomes an empty string, which passes as a real
    // driver below.
    const std::string driver = current ? current : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // For example, "x11" passes at once; "offscreen" passes with SDL_VIDEODRIVER=offscreen but
    // gives the reason below when the variable is unset.
    if ((driver != "offscreen" && driver != "dummy") || (asked && driver == asked)) return "";
    return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY name none that answers)";
}

bool WindowedPlatform::installWindowed(const AppOptions& options, std::ostream& err) {
    if (const std::string why = noDisplayReason(); !why.empty()) {
        err << "busline: " << why << "; run with --headless to play without a window" << std::endl;
        return false;
    }
    const WindowPlacement placement = placementFor(options);
    WindowOptions w;
    w.width = placement.size.x;
    w.height = placement.size.y;
    std::string error;
    window_ = SdlWindow::open(w, error);
    if (!window_) {
        err << "busline: " << error << std::endl;
        return false;
    }
    if (placement.fullscreen) window_->setFullscreen(true);
    auto gl = std::make_unique<GlRenderBackend>(window_.get());
    // Asked for now because gl is moved into the render system below, while DeviceInfo is added
    // last.
    const int graphicsMB = gl->graphicsMemoryMB();
    engine_.log().info("Renderer: " + gl->renderer());
    // The callback uses render_, which is still null here, so no event may be delivered before the
    // render system is added.
    engine_.addSystem(std::make_unique<InputSystem>(
        std::make_unique<SdlInputBackend>([this](const SDL_Event& e) { onWindowEvent(&e); })));
    render_ = &engine_.addSystem(std::make_unique<RenderSystem>(std::move(gl)));
    render_->setScreenSize(window_->drawableSize());
    engine_.addSystem(std::make_unique<UiSystem>(engine_));
    auto audio = SdlAudioBackend::open(error);
    // Unlike a missing window, missing audio does not end the run: AudioSystem then gets a null
    // backend.
    if (!audio) engine_.log().warning("Audio off: " + error);
    engine_.addSystem(std::make_unique<AudioSystem>(engine_, std::move(audio)));
    engine_.addSystem(std::make_unique<DeviceInfo>()).setGraphicsMemoryMB(graphicsMB);
    return true;
}

// The resize test stands apart from the chain after it, so one window event can both update the
// screen size and change the app's state.
void WindowedPlatform::onWindowEvent(const void* sdlEvent) {
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    // The frame is drawn at the drawable size, read again whenever it may have changed.
    if (e.type == SDL_WINDOWEVENT && SdlWindow::resizes(e.window)) {
        render_->setScreenSize(window_->drawableSize());
        rememberPlacement(e);
    }
    if (e.type == SDL_QUIT) {
        if (!engine_.quitRequested()) engine_.quit();
    } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) {
        // Key repeats are filtered out, or holding F11 would flip the window back and forth. The
        // toggle comes first because both the drawable size and the saved flag are read from its
        // result.
        window_->toggleFullscreen();
        render_->setScreenSize(window_->drawableSize());
        rememberPlacement(e);
    } else if (e.type == SDL_WINDOWEVENT) {
        // Minimizing or hiding the window and bringing it back is what the ad network calls
        // the app's state.
        const auto changed = appState_.onWindowEvent(e.window.event);
        // The value is empty unless the state changed, and a run without an AdNetwork service
        // skips the report.
        if (changed && engine_.hasService<AdNetwork>())
            engine_.service<AdNetwork>().setAppState(*changed);
    }
}

bool WindowedPlatform::present() {
    // Without a window nothing waits for the display, so the caller must pace itself.
    if (!window_) return false;
    window_->swap();
    return window_->vsync();
}

}  // namespace bl
