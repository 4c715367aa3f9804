#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <glm/glm.hpp>

namespace bl {

class Collider;

// Closest-hit ray callback that knows our colliders: skips triggers unless asked for, skips a
// collider the ray starts in, and remembers which collider of a compound body was hit.
class RayFilterCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    RayFilterCallback(const btVector3& from, const btVector3& to, const glm::vec3& origin,
                      bool hitTriggers);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override;

    Collider* collider = nullptr;

  private:
    glm::vec3 origin_;
    bool hitTriggers_;
};

}  // namespace bl
