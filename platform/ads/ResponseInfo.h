#pragma once

#include <string>
#include <vector>

#include "platform/ads/AdKind.h"

namespace bl {

// Which response served a loaded ad; toString() is the text the game logs.
struct ResponseInfo {
    std::string responseId;
    AdKind kind = AdKind::Banner;
    std::string adUnitId;
    std::vector<std::string> keywords;
    std::string extra;  // e.g. the orientation of an app-open load

    std::string toString() const;
};

}  // namespace bl
