#pragma once

#include <string>

#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"

namespace bl {

// A banner the renderer draws this frame (a copy: the worker may change the banner meanwhile).
struct VisibleBanner {
    std::string adUnitId;
    AdSize size = AdSize::banner();
    AdPosition position = AdPosition::Top;
};

}  // namespace bl
