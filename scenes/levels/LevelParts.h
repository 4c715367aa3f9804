#pragma once

#include <string>
#include <vector>

#include "scenes/levels/GroundData.h"
#include "scenes/levels/LevelJson.h"
#include "scenes/levels/Placement.h"
#include "scenes/levels/PropData.h"
#include "scenes/levels/RoadData.h"

namespace bl {

// Readers of the parts that level and environment files share: the format number, placements,
// roads and props (with their rows and arcs).
class LevelParts {
  public:
    static constexpr int kFormat = 1;

    // Refuses a file of another format instead of misreading it.
    static void format(const LevelJson& top);
    static Placement placement(const LevelJson& at, bool headingRequired);
    static std::vector<RoadData> roads(const LevelJson& top);
    // Every prop must stand on `ground` when one is given.
    static std::vector<PropData> props(const LevelJson& top, const GroundData* ground);
    // Raises at `at` when `p` lies outside the ground.
    static void insideGround(const LevelJson& at, const glm::vec3& p, const GroundData& ground);
    // A positive number no larger than `largest`.
    static float positive(const LevelJson& at, std::string_view key, float largest);
    static float positive(const LevelJson& at, std::string_view key, float largest, float fallback);

  private:
    static RoadData road(const LevelJson& at);
    static void addProps(const LevelJson& at, std::vector<PropData>& out);
    static void spread(const LevelJson& at, const PropData& base, std::vector<PropData>& out);
    static int count(const LevelJson& at);
};

}  // namespace bl
