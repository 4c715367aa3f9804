/*
 * Folds SDL window events into two flags and reports the combined state only when an event changes
 * it.
 */
#include "app/WindowAppState.h"

#include <SDL2/SDL_video.h>

namespace bl {

std::optional<AppState> WindowAppState::onWindowEvent(std::uint8_t event) {
    const AppState before = state();
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            break;
        default:
            break;
    }
    // The flags clear separately: restoring a window that is still hidden keeps it Background and
    // reports nothing.
    if (state() == before) return std::nullopt;
    return state();
}

}  // namespace bl
