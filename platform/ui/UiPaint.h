#pragma once

#include <glm/glm.hpp>

#include "platform/render/OverlayList.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/UiRect.h"

namespace bl {

// What a widget draws with: its rectangle in window pixels, pixels per canvas unit, and the
// tint of the button it belongs to.
struct UiPaint {
    OverlayList& list;
    FontLibrary& fonts;
    UiRect rect;
    float scale = 1.0f;
    glm::vec4 tint{1.0f};
};

}  // namespace bl
