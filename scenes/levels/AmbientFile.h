#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/levels/AmbientData.h"
#include "scenes/levels/GroundData.h"
#include "scenes/levels/LevelJson.h"

namespace bl {

// Reads and checks the `ambient` section of a level or environment file. Every name it makes
// must be new to `names` (which it extends); switches may name those and the file's props.
class AmbientFile {
  public:
    static constexpr int kTrafficSets = 4;
    static const std::vector<std::string_view>& kinds();
    static const std::vector<std::string_view>& bystanderAnimations();
    static const std::vector<std::string_view>& soldierAnimations();
    static const std::vector<std::string_view>& groundTextures();

    static AmbientData read(const LevelJson& at, const GroundData* ground,
                            std::set<std::string>& names);
};

}  // namespace bl
