#pragma once

#include "platform/ads/AdKind.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"

namespace bl {

// One call that changes what an ad puts on screen, in the order the network received it: a
// banner placed or removed, a full-screen ad asked to show. For tests and tools.
struct AdCall {
    enum class Op { CreateBanner, DestroyBanner, ShowFullScreen };
    Op op = Op::CreateBanner;
    AdKind kind = AdKind::Banner;
    AdPosition position = AdPosition::Top;
    AdSize size = AdSize::banner();
    bool operator==(const AdCall&) const = default;
};

}  // namespace bl
