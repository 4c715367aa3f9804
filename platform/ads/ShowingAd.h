#pragma once

#include <chrono>
#include <string>

#include "platform/ads/AdKind.h"

namespace bl {

// The full-screen ad on screen, for the overlay (a copy).
struct ShowingAd {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    std::chrono::steady_clock::time_point shownAt;  // wall time, also with the manual clock
    std::chrono::milliseconds autoClose{0};         // 0: stays until closed
};

}  // namespace bl
