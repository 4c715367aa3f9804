#include "app/WindowedPlatform.h"

#include "platform/ads/AdNetwork.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputBackend.h"
#include "platform/os/DeviceInfo.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlWindow.h"
#include "platform/ui/UiSystem.h"

namespace bl {

std::unique_ptr<WindowedPlatform> WindowedPlatform::install(Engine& engine,
                                                            const AppOptions& options,
                                                            std::ostream& err) {
    std::unique_ptr<WindowedPlatform> p(new WindowedPlatform(engine));
    if (options.headless) {
        p->installHeadless(options);
        return p;
    }
    if (!p->installWindowed(options, err)) return nullptr;
    return p;
}

WindowedPlatform::~WindowedPlatform() {
    engine_.shutdown();
}

void WindowedPlatform::installHeadless(const AppOptions& options) {
    engine_.addSystem(std::make_unique<InputSystem>());
    render_ = &engine_.addSystem(std::make_unique<RenderSystem>());
    const glm::ivec2 size{options.windowWidth, options.windowHeight};
    render_->setScreenSize(size);
    render_->setOffscreenFactory([size](std::string& error) -> std::unique_ptr<RenderBackend> {
        return GlRenderBackend::createOffscreen(size.x, size.y, error);
    });
    engine_.addSystem(std::make_unique<UiSystem>(engine_));
    engine_.addSystem(std::make_unique<AudioSystem>(engine_));
    engine_.addSystem(std::make_unique<DeviceInfo>());
}

bool WindowedPlatform::installWindowed(const AppOptions& options, std::ostream& err) {
    WindowOptions w;
    w.width = options.windowWidth;
    w.height = options.windowHeight;
    std::string error;
    window_ = SdlWindow::open(w, error);
    if (!window_) {
        err << "busline: " << error << std::endl;
        return false;
    }
    auto gl = std::make_unique<GlRenderBackend>(window_.get());
    const int graphicsMB = gl->graphicsMemoryMB();
    engine_.log().info("Renderer: " + gl->renderer());
    engine_.addSystem(std::make_unique<InputSystem>(
        std::make_unique<SdlInputBackend>([this](const SDL_Event& e) { onWindowEvent(&e); })));
    render_ = &engine_.addSystem(std::make_unique<RenderSystem>(std::move(gl)));
    render_->setScreenSize(window_->drawableSize());
    engine_.addSystem(std::make_unique<UiSystem>(engine_));
    auto audio = SdlAudioBackend::open(error);
    if (!audio) engine_.log().warning("Audio off: " + error);
    engine_.addSystem(std::make_unique<AudioSystem>(engine_, std::move(audio)));
    engine_.addSystem(std::make_unique<DeviceInfo>()).setGraphicsMemoryMB(graphicsMB);
    return true;
}

void WindowedPlatform::onWindowEvent(const void* sdlEvent) {
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    if (e.type == SDL_QUIT) {
        if (!engine_.quitRequested()) engine_.quit();
    } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) {
        window_->toggleFullscreen();
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        render_->setScreenSize(window_->drawableSize());
    } else if (e.type == SDL_WINDOWEVENT && engine_.hasService<AdNetwork>()) {
        // Leaving and coming back to the window is what the ad network calls the app's state.
        const auto ev = e.window.event;
        if (ev == SDL_WINDOWEVENT_MINIMIZED || ev == SDL_WINDOWEVENT_FOCUS_LOST)
            engine_.service<AdNetwork>().setAppState(AppState::Background);
        if (ev == SDL_WINDOWEVENT_RESTORED || ev == SDL_WINDOWEVENT_FOCUS_GAINED)
            engine_.service<AdNetwork>().setAppState(AppState::Foreground);
    }
}

bool WindowedPlatform::present() {
    if (!window_) return false;
    window_->swap();
    return window_->vsync();
}

}  // namespace bl
