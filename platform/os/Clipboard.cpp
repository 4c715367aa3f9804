/*
 * Passes text to SDL's clipboard while its video subsystem is up, and keeps a local copy that
 * answers whenever SDL has no text.
 */
#include "platform/os/Clipboard.h"

#include <SDL.h>

namespace bl {

void Clipboard::setText(const std::string& text) {
    local_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::text() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        SDL_free(t);
        return out;
    }
    return local_;
}

}  // namespace bl
