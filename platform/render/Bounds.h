#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace bl {

// An axis-aligned box. Empty until the first point is added.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    static Bounds fromCenterSize(const glm::vec3& center, const glm::vec3& size);
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    void encapsulate(const glm::vec3& p);
    void encapsulate(const Bounds& b);
    bool contains(const glm::vec3& p) const;
    // The box around this one after the transform (all eight corners).
    Bounds transformed(const glm::mat4& m) const;
    // Distance along the ray to the first hit, if any (slab test; origin inside hits at 0).
    std::optional<float> intersectRay(const glm::vec3& origin, const glm::vec3& direction) const;
};

}  // namespace bl
