#pragma once

#include <optional>
#include <vector>

#include "platform/ui/UiRect.h"

namespace bl {

// Where keyboard and gamepad focus goes, from the controls' rectangles alone: the first control
// of a panel in reading order, and the nearest control in a pressed direction.
class FocusNavigator {
  public:
    // Next and Previous follow the draw order (Tab and Shift+Tab).
    enum class Direction { Up, Down, Left, Right, Next, Previous };

    // The left-most control of the top row (controls whose heights overlap the top-most one).
    static std::optional<std::size_t> first(const std::vector<UiRect>& controls);
    // The nearest control past `from` in direction d (not Next or Previous). Controls straight
    // ahead (their sides overlap `from` across the direction) win over those off to the side; among
    // equals the smaller gap ahead, then the smaller offset to the side. Up and down may leave the
    // column for a control wholly nearer than the one straight ahead.
    static std::optional<std::size_t> nearest(const UiRect& from,
                                              const std::vector<UiRect>& controls, Direction d);
};

}  // namespace bl
