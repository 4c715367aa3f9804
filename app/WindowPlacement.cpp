/*
 * Picks the opening size and fullscreen state from the command line, the store or a fallback, and
 * saves later changes under the same keys.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

#include "platform/prefs/PrefStore.h"

namespace bl {

WindowPlacement WindowPlacement::choose(const PrefStore& prefs,
                                        std::optional<glm::ivec2> commandLine, glm::ivec2 fallback,
                                        glm::ivec2 display) {
    WindowPlacement p;
    if (commandLine) {
        p.size = *commandLine;
        return p;
    }
    // A missing key reads as 0, which fails the test below.
    const glm::ivec2 saved{prefs.getInt(kWidthKey, 0), prefs.getInt(kHeightKey, 0)};
    // A half-written or nonsense pair is no saved size at all.
    p.size = clamp(saved.x > 0 && saved.y > 0 ? saved : fallback, display);
    p.fullscreen = prefs.getInt(kFullscreenKey, 0) == 1;
    return p;
}

glm::ivec2 WindowPlacement::clamp(glm::ivec2 size, glm::ivec2 display) {
    // The display limit comes last and beats kSmallest: 500x300 on a 600x400 display grows to
    // 640x360, then shrinks to 600x360.
    glm::ivec2 out = glm::max(size, kSmallest);
    if (display.x > 0 && display.y > 0) out = glm::min(out, display);
    return out;
}

void WindowPlacement::saveSize(PrefStore& prefs, glm::ivec2 size) {
    prefs.setInt(kWidthKey, size.x);
    prefs.setInt(kHeightKey, size.y);
}

void WindowPlacement::saveFullscreen(PrefStore& prefs, bool on) {
    prefs.setInt(kFullscreenKey, on ? 1 : 0);
}

}  // namespace bl
