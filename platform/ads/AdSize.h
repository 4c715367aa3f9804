#pragma once

#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRect.h"

namespace bl {

// A banner's size. Fixed sizes are in screen points; smart and adaptive banners span the screen
// width and take a height from the screen, so their extent is known only with a screen size.
class AdSize {
  public:
    enum class Kind { Fixed, Smart, AdaptiveFullWidth };

    static AdSize banner() { return {Kind::Fixed, 320, 50}; }
    static AdSize mediumRectangle() { return {Kind::Fixed, 300, 250}; }
    static AdSize smartBanner() { return {Kind::Smart, 0, 0}; }
    static AdSize adaptiveFullWidth() { return {Kind::AdaptiveFullWidth, 0, 0}; }
    static AdSize custom(int width, int height) { return {Kind::Fixed, width, height}; }

    Kind kind() const { return kind_; }
    // 0 for the full-width kinds.
    int width() const { return width_; }
    int height() const { return height_; }
    // Width and height on a screen of that many points (x and y stay 0).
    AdRect extent(int screenWidth, int screenHeight) const;
    // Where a banner of this size sits at `position` on that screen.
    AdRect frame(AdPosition position, int screenWidth, int screenHeight) const;

    bool operator==(const AdSize&) const = default;

  private:
    AdSize(Kind kind, int width, int height) : kind_(kind), width_(width), height_(height) {}

    Kind kind_;
    int width_;
    int height_;
};

}  // namespace bl
