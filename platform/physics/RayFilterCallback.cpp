/*
 * Filters ray hits in two stages: whole objects by their flags before any shape test, then single
 * colliders on each reported hit, so that a compound body can be judged part by part.
 */
#include "platform/physics/RayFilterCallback.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace bl {

RayFilterCallback::RayFilterCallback(const btVector3& from, const btVector3& to,
                                     const glm::vec3& origin, bool hitTriggers)
    : ClosestRayResultCallback(from, to), origin_(origin), hitTriggers_(hitTriggers) {}

bool RayFilterCallback::needsCollision(btBroadphaseProxy* proxy) const {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return hitTriggers_ || object->hasContactResponse();
}

btScalar RayFilterCallback::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                            bool normalInWorld) {
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* hit = PhysicsWorld::colliderOf(result.m_collisionObject, part);
    // Returning the unchanged fraction rejects the hit and leaves the ray its length, so a
    // collider farther along, behind a trigger for instance, can still be found.
    if (!hit || hit->containsPoint(origin_) || (!hitTriggers_ && hit->isTrigger()))
        return m_closestHitFraction;
    collider = hit;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
}

}  // namespace bl
