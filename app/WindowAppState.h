#pragma once

#include <cstdint>
#include <optional>

#include "platform/ads/AppState.h"

namespace bl {

// The app's state as the ad network knows it, from the window's events. On a desktop the game
// is in the background only while its window is minimized or hidden: losing the keyboard focus
// (another window in front, alt-tab) leaves it on screen and in the foreground.
class WindowAppState {
  public:
    // Takes an SDL window event id; the state to report when it changes, else none.
    std::optional<AppState> onWindowEvent(std::uint8_t event);
    AppState state() const {
        return minimized_ || hidden_ ? AppState::Background : AppState::Foreground;
    }

  private:
    bool minimized_ = false;
    bool hidden_ = false;
};

}  // namespace bl
