#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class btCollisionShape;
class btRigidBody;

namespace bl {

class PhysicsWorld;
class Rigidbody;

// A collision shape on an object. With an active rigid body on the object or above it, a solid
// collider becomes part of that body; otherwise it is static and follows its object's transform.
// A trigger never pushes anything: it reports bodies entering and leaving it.
class Collider : public Behaviour {
  public:
    Collider();
    ~Collider() override;

    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    bool isTrigger() const { return trigger_; }
    // May change at any time: a barrier turning solid, a traffic car toggling.
    void setTrigger(bool trigger);

    // The body this collider moves with, if any (itself a child collider of that body or not).
    Rigidbody* attachedRigidbody() const;
    // True when `world` lies inside the shape; rays that start inside a collider ignore it.
    virtual bool containsPoint(const glm::vec3& world) const = 0;

    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;

  protected:
    // The shape in the object's frame, scaled by its world scale, without the centre offset.
    virtual std::unique_ptr<btCollisionShape> createShape(const glm::vec3& scale) const = 0;
    void shapeChanged();

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    glm::vec3 center_{0.0f};
    bool trigger_ = false;

    // Bookkeeping of the world that holds this collider.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btRigidBody> standalone_;  // static colliders and triggers
    Ref<Rigidbody> part_of_;                   // solid part of this body's shape
    int partIndex_ = -1;
    std::uint64_t syncedVersion_ = ~std::uint64_t{0};
    bool dirty_ = false;
};

}  // namespace bl
