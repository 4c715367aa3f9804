#pragma once

#include <vector>

#include "platform/vehicle/PathPoint.h"

namespace bl {

// A polyline to drive along, measured on the ground (y left out): the distance along it from
// its first point, the nearest place on it and the point and width at a distance.
class DrivingPath {
  public:
    DrivingPath() = default;
    // Points closer than 1 cm to the previous one are dropped.
    explicit DrivingPath(const std::vector<PathPoint>& points);

    bool empty() const { return points_.size() < 2; }
    float length() const { return along_.empty() ? 0.0f : along_.back(); }
    const std::vector<PathPoint>& points() const { return points_; }
    // Distance from the start to point `i`.
    float alongAt(std::size_t i) const { return along_[i]; }

    // The distance along the path of the place nearest `p`, looked for between `from` and `to`.
    float nearest(const glm::vec3& p, float from, float to) const;
    // Past the end, on along the last leg.
    glm::vec3 pointAt(float along) const;
    float widthAt(float along) const;

  private:
    // The segment holding `along`, and how far into it (0 … 1).
    std::size_t segmentAt(float along, float& t) const;

    std::vector<PathPoint> points_;
    std::vector<float> along_;
};

}  // namespace bl
