#pragma once

namespace bl {

// The app as the operating system sees it: the window focused and shown, or not.
enum class AppState { Foreground, Background };

}  // namespace bl
