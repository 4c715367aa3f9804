/*
 * Takes clip planes from a matrix and tests boxes against them. Normals point inwards, so a
 * negative distance is outside.
 */
#include "platform/render/FrustumPlanes.h"

#include <cmath>

namespace bl {

// Gribb/Hartmann: rows of the matrix, normalised.
FrustumPlanes FrustumPlanes::of(const glm::mat4& viewProjection) {
    // glm indexes by column; after transposing, m[i] is row i.
    const glm::mat4 m = glm::transpose(viewProjection);
    FrustumPlanes f{{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]}};
    for (auto& plane : f.planes) plane /= glm::length(glm::vec3(plane));
    return f;
}

bool FrustumPlanes::excludes(const Bounds& b) const {
    const glm::vec3 c = b.center(), e = b.extents();
    for (const auto& p : planes) {
        // The box's reach along the normal: extents (1, 1, 1) and normal (1, 0, 0) give 1, so a
        // centre at -1.5 is out and one at -0.5 stays.
        const float r = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
        if (glm::dot(glm::vec3(p), c) + p.w < -r) return true;
    }
    return false;
}

}  // namespace bl
