#pragma once

#include <string>
#include <vector>

#include "platform/ads/AdKind.h"

namespace bl {

// One load as the network received it, in request order; for tests and tools.
struct AdLoadRecord {
    AdKind kind = AdKind::Banner;
    std::string adUnitId;
    std::vector<std::string> keywords;
    bool filled = false;
};

}  // namespace bl
