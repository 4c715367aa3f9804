/*
 * Works out a banner's rectangle on a given screen. extent() gets the width and height from the
 * kind of size, and frame() then moves that rectangle to its anchor, using the space left over on
 * each axis.
 */
#include "platform/ads/AdSize.h"

#include <algorithm>

namespace bl {

namespace {

int smartHeight(int screenHeight) {
    // Both limits are inclusive: 400 gives 32, 401 and 720 give 50, 721 gives 90.
    if (screenHeight <= 400) return 32;
    if (screenHeight <= 720) return 50;
    return 90;
}

// An anchored banner takes at most 15% of the screen height, between 50 and 90 points.
int adaptiveHeight(int screenHeight) {
    // A height of 300 gives 45, raised to 50; 480 gives 72; 800 gives 120, cut to 90.
    return std::clamp(screenHeight * 15 / 100, 50, 90);
}

}  // namespace

AdRect AdSize::extent(int screenWidth, int screenHeight) const {
    switch (kind_) {
        case Kind::Smart:
            return {0, 0, screenWidth, smartHeight(screenHeight)};
        case Kind::AdaptiveFullWidth:
            return {0, 0, screenWidth, adaptiveHeight(screenHeight)};
        case Kind::Fixed:
            break;
    }
    return {0, 0, std::min(width_, screenWidth), std::min(height_, screenHeight)};
}

AdRect AdSize::frame(AdPosition position, int screenWidth, int screenHeight) const {
    AdRect r = extent(screenWidth, screenHeight);
    // On a 1280 by 720 screen, a 320 by 50 banner has centreX 480, right 960 and bottom 670, so
    // Center puts it at y 335.
    const int centreX = (screenWidth - r.width) / 2;
    const int right = screenWidth - r.width;
    const int bottom = screenHeight - r.height;
    switch (position) {
        case AdPosition::Top:
            r.x = centreX;
            break;
        case AdPosition::Bottom:
            r.x = centreX;
            r.y = bottom;
            break;
        case AdPosition::TopLeft:
            break;
        case AdPosition::TopRight:
            r.x = right;
            break;
        case AdPosition::BottomLeft:
            r.y = bottom;
            break;
        case AdPosition::BottomRight:
            r.x = right;
            r.y = bottom;
            break;
        case AdPosition::Center:
            r.x = centreX;
            r.y = bottom / 2;
            break;
    }
    return r;
}

}  // namespace bl
