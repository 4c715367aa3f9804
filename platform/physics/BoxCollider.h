#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace bl {

// An oriented box: `size` in the object's local units around `center`.
class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f),
                         bool trigger = false);

    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);
    bool containsPoint(const glm::vec3& world) const override;

  protected:
    std::unique_ptr<btCollisionShape> createShape(const glm::vec3& scale) const override;

  private:
    glm::vec3 size_{1.0f};
};

}  // namespace bl
