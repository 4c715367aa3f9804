/*
 * Gives the collider a box shape: the size is stored unscaled, and the object's scale enters only
 * when the Bullet shape is made.
 */
#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"

namespace bl {

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center, bool trigger)
    : size_(size) {
    // No world yet: the setters only record the values.
    setCenter(center);
    setTrigger(trigger);
}

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    shapeChanged();
}

bool BoxCollider::containsPoint(const glm::vec3& world) const {
    // The inverse transform already undoes the scale, so the unscaled half size is the right
    // limit.
    const glm::vec3 local = transform().inverseTransformPoint(world) - center();
    const glm::vec3 half = glm::abs(size_) * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y &&
           std::abs(local.z) <= half.z;
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(const glm::vec3& scale) const {
    // Size 2 at scale 3 gives a half extent of 3; a flat side gets at least 0.005.
    const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(0.005f));
    return std::make_unique<btBoxShape>(BulletConvert::toBt(half));
}

}  // namespace bl
