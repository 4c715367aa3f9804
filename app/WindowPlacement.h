#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace bl {

class PrefStore;

// The window's size and fullscreen state, remembered between runs in the preference store.
struct WindowPlacement {
    static constexpr const char* kWidthKey = "windowwidth";
    static constexpr const char* kHeightKey = "windowheight";
    static constexpr const char* kFullscreenKey = "fullscreen";
    // Smaller than this the menu's buttons no longer fit.
    static constexpr glm::ivec2 kSmallest{640, 360};

    glm::ivec2 size{1280, 720};
    bool fullscreen = false;

    // What to open with: a size given on the command line wins (as given, windowed); otherwise
    // the saved size, kept on the display, and the saved fullscreen state; else `fallback`.
    static WindowPlacement choose(const PrefStore& prefs, std::optional<glm::ivec2> commandLine,
                                  glm::ivec2 fallback, glm::ivec2 display);
    // At least kSmallest, at most the display (a zero display size is not known: no top).
    static glm::ivec2 clamp(glm::ivec2 size, glm::ivec2 display);
    static void saveSize(PrefStore& prefs, glm::ivec2 size);
    static void saveFullscreen(PrefStore& prefs, bool on);
};

}  // namespace bl
