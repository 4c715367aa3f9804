#pragma once

namespace bl {

// Where a banner is anchored on the screen; Top and Bottom are centred horizontally.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace bl
