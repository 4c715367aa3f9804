#include "scenes/FlagDesign.h"

#include <algorithm>
#include <cmath>

namespace bl {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kAspect = 1.5f;  // flags are 3:2

// True inside a five-pointed star of outer radius `r` at `centre` (coordinates in flag heights).
bool inStar(glm::vec2 p, glm::vec2 centre, float r) {
    const glm::vec2 d = p - centre;
    const float dist = glm::length(d);
    if (dist > r) return false;
    // The star's edge between a point (radius r) and a notch (radius 0.382 r), by angle.
    const float sector = 2.0f * kPi / 5.0f;
    float a = std::atan2(d.x, -d.y);  // 0 at the top point
    a = std::fmod(a + 2.0f * kPi, sector);
    const float t = std::abs(a - sector * 0.5f) / (sector * 0.5f);  // 1 at a point, 0 at a notch
    const float inner = 0.382f * r;
    // The straight edge from notch to point, in polar form.
    const float edge = inner + (r - inner) * t * t;
    return dist <= edge;
}

int band(float v) {
    return std::min(2, static_cast<int>(v * 3.0f));
}

}  // namespace

glm::vec3 FlagDesign::colourAt(glm::vec2 uv) const {
    const glm::vec2 p{uv.x * kAspect, uv.y};  // in flag heights, square units
    switch (pattern) {
        case Pattern::Stripes:
            return colours[static_cast<std::size_t>(band(uv.y))];
        case Pattern::Columns:
            return colours[static_cast<std::size_t>(band(uv.x))];
        case Pattern::Cross: {
            const float dx = std::abs(p.x - 0.55f), dy = std::abs(p.y - 0.5f);
            if (dx < 0.08f || dy < 0.08f) return colours[1];
            if (dx < 0.13f || dy < 0.13f) return colours[2];
            return colours[0];
        }
        case Pattern::Saltire: {
            const float a = std::abs(p.y - p.x / kAspect),
                        b = std::abs(p.y - (1.0f - p.x / kAspect));
            return (a < 0.1f || b < 0.1f) ? colours[1] : colours[0];
        }
        case Pattern::Star:
            if (inStar(p, {kAspect * 0.5f, 0.5f}, 0.3f)) return colours[1];
            return std::abs(p.y - 0.5f) > 0.38f ? colours[2] : colours[0];
        case Pattern::StarsAndStripes: {
            if (uv.x < 0.42f && uv.y < 0.54f) {
                const glm::vec2 cell{std::floor(p.x / 0.21f), std::floor(p.y / 0.18f)};
                const glm::vec2 centre = (cell + 0.5f) * glm::vec2(0.21f, 0.18f);
                return inStar(p, centre, 0.075f) ? colours[1] : colours[2];
            }
            return static_cast<int>(uv.y * 7.0f) % 2 == 0 ? colours[0] : colours[1];
        }
    }
    return colours[0];
}

}  // namespace bl
