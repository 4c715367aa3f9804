/*
 * Switches SDL's text input on and off, touching SDL only while its video subsystem is up.
 */
#include "platform/input/SdlTextInput.h"

#include <SDL2/SDL.h>

namespace bl {

void SdlTextInput::start() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void SdlTextInput::stop() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace bl
