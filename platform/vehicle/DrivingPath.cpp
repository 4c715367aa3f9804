/*
 * Flattens the points on to the ground once, in the constructor, and stores beside each kept point
 * its distance from the start. The queries work on those distances: nearest() projects a position
 * on to the segments, while pointAt() and widthAt() find the segment and interpolate in it.
 * Dropping near-duplicates keeps each segment longer than zero, which the divisions rely on.
 */
#include "platform/vehicle/DrivingPath.h"

#include <algorithm>
#include <limits>

namespace bl {

namespace {

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

DrivingPath::DrivingPath(const std::vector<PathPoint>& points) {
    for (const PathPoint& p : points) {
        const PathPoint q{flat(p.position), p.width};
        // Measured from the last point kept, so a run of tiny steps still adds a point once it has
        // moved 1 cm away.
        if (!points_.empty() && glm::distance(points_.back().position, q.position) < 0.01f)
            continue;
        along_.push_back(points_.empty()
                             ? 0.0f
                             : along_.back() + glm::distance(points_.back().position, q.position));
        points_.push_back(q);
    }
}

// `from` must not exceed `to`. When no segment lies in that range the result is `from`, clamped to
// the path.
float DrivingPath::nearest(const glm::vec3& p, float from, float to) const {
    const glm::vec3 q = flat(p);
    float best = std::clamp(from, 0.0f, length());
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        if (along_[i + 1] < from || along_[i] > to) continue;
        const glm::vec3 a = points_[i].position, ab = points_[i + 1].position - a;
        const float t = std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const float s = std::clamp(along_[i] + t * (along_[i + 1] - along_[i]), from, to);
        // Measured again at the clamped place, since the projection itself may lie outside the
        // range.
        const float d = glm::distance(q, pointAt(s));
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

std::size_t DrivingPath::segmentAt(float along, float& t) const {
    const auto it = std::upper_bound(along_.begin(), along_.end(), along);
    // Needs two points, or size() - 2 wraps around. With points at 0, 10 and 25, along = 12 finds
    // index 2, so segment 1 and t = 2 / 15; places before the start or past the end use the first
    // or last segment.
    const std::size_t i =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - along_.begin(), 1)) - 1,
                 points_.size() - 2);
    const float span = along_[i + 1] - along_[i];
    t = std::clamp((along - along_[i]) / span, 0.0f, 1.0f);
    return i;
}

glm::vec3 DrivingPath::pointAt(float along) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (points_.size() == 1) return points_.front().position;
    const glm::vec3& end = points_.back().position;
    if (along > length()) {
        // On along the last leg, so a driver near the end still has a point ahead to steer at.
        const glm::vec3 leg = end - points_[points_.size() - 2].position;
        return end + leg / glm::length(leg) * (along - length());
    }
    float t = 0.0f;
    const std::size_t i = segmentAt(along, t);
    return points_[i].position + (points_[i + 1].position - points_[i].position) * t;
}

float DrivingPath::widthAt(float along) const {
    if (points_.empty()) return 0.0f;
    if (points_.size() == 1) return points_.front().width;
    float t = 0.0f;
    const std::size_t i = segmentAt(along, t);
    return points_[i].width + (points_[i + 1].width - points_[i].width) * t;
}

}  // namespace bl
