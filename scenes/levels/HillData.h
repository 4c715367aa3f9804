#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

namespace bl {

// A hill across the ground: from `from` to `to` (plan points, the hill's centre line), `width`
// wide; it climbs `rise` metres over the first `ramp` metres, stays level, and comes down over the
// last `ramp` metres.
struct HillData {
    std::string name;
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    float width = 10.0f;
    float rise = 1.0f;
    float ramp = 10.0f;

    float length() const { return glm::distance(from, to); }
    // Degrees of the ramps.
    float slope() const { return glm::degrees(std::atan2(rise, ramp)); }
    // The height of the hill's top surface over plan point `p`; 0 off the hill.
    float heightAt(glm::vec2 p) const {
        const float len = length();
        if (len <= 0.0f) return 0.0f;
        const glm::vec2 dir = (to - from) / len;
        const glm::vec2 d = p - from;
        const float along = glm::dot(d, dir);
        const float across = d.x * dir.y - d.y * dir.x;
        if (along < 0.0f || along > len || std::abs(across) > width * 0.5f) return 0.0f;
        const float edge = std::min(along, len - along);
        return rise * std::min(edge / ramp, 1.0f);
    }
};

}  // namespace bl
