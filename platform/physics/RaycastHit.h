#pragma once

#include <glm/glm.hpp>

namespace bl {

class Collider;
class GameObject;

// The first collider a ray met. Valid until the collider is destroyed; do not keep it.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    GameObject& gameObject() const;
};

}  // namespace bl
