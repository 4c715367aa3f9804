/*
 * Registers a collider with the engine's physics world while it is active and tells that world
 * when its centre or trigger flag changes. Outside a world the values are only stored.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bl {

Collider::Collider() = default;

// removeCollider() clears world_, so deactivation, destruction and this destructor can follow one
// another and only the first acts.
Collider::~Collider() {
    if (world_) world_->removeCollider(*this);
}

void Collider::setCenter(const glm::vec3& center) {
    center_ = center;
    shapeChanged();
}

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (world_) world_->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* rb = gameObject().getComponentInParent<Rigidbody>();
    return rb && rb->world_ ? rb : nullptr;
}

void Collider::onActivate() {
    PhysicsWorld::of(engine()).addCollider(*this);
}

void Collider::onDeactivate() {
    if (world_) world_->removeCollider(*this);
}

void Collider::onDestroy() {
    if (world_) world_->removeCollider(*this);
}

}  // namespace bl
