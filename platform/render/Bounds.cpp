/*
 * Grows, tests and transforms axis-aligned boxes. The empty flag decides whether min and max mean
 * anything, so the operations that combine or test boxes check it first. transformed() builds its
 * result by feeding corners to encapsulate().
 */
#include "platform/render/Bounds.h"

#include <algorithm>
#include <limits>

namespace bl {

Bounds Bounds::fromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    // The result counts as non-empty even when the size is zero.
    return Bounds{center - size * 0.5f, center + size * 0.5f, false};
}

void Bounds::encapsulate(const glm::vec3& p) {
    if (empty) {
        // The first point becomes both corners; merging it with the default zeros would pull the
        // origin into the box.
        min = max = p;
        empty = false;
        return;
    }
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds::encapsulate(const Bounds& b) {
    if (b.empty) return;
    encapsulate(b.min);
    encapsulate(b.max);
}

bool Bounds::contains(const glm::vec3& p) const {
    return !empty && glm::all(glm::greaterThanEqual(p, min)) &&
           glm::all(glm::lessThanEqual(p, max));
}

Bounds Bounds::transformed(const glm::mat4& m) const {
    if (empty) return *this;
    Bounds out;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 gives max.x, min.y, max.z.
        const glm::vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y,
                               (i & 4) ? max.z : min.z};
        out.encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
    return out;
}

std::optional<float> Bounds::intersectRay(const glm::vec3& origin,
                                          const glm::vec3& direction) const {
    if (empty) return std::nullopt;
    float tNear = 0.0f;
    float tFar = std::numeric_limits<float>::max();
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to this slab never crosses its faces, so it misses if it starts outside
        // them; skipping the axis also avoids dividing by almost zero.
        if (std::abs(direction[a]) < 1e-8f) {
            if (origin[a] < min[a] || origin[a] > max[a]) return std::nullopt;
            continue;
        }
        float t0 = (min[a] - origin[a]) / direction[a];
        float t1 = (max[a] - origin[a]) / direction[a];
        // A negative direction meets the max face first. From 5 along -1, a slab of 2 to 4 gives 3
        // and 1, swapped to 1 and 3.
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    // This is in multiples of the direction's length, so a true distance needs a unit direction.
    // Boxes behind the origin were rejected above, as tFar falls below the starting 0.
    return tNear;
}

}  // namespace bl
