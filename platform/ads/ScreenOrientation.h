#pragma once

namespace bl {

// Passed with an app-open load; the stand-in records it in the response information.
enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

}  // namespace bl
