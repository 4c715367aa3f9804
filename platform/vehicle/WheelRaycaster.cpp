/*
 * Casts the suspension rays for a Bullet vehicle, filtering out objects a wheel cannot stand on
 * while the ray is traced.
 */
#include "platform/vehicle/WheelRaycaster.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace bl {

namespace {

struct SolidGroundCallback : btCollisionWorld::ClosestRayResultCallback {
    SolidGroundCallback(const btVector3& from, const btVector3& to, const btCollisionObject& self)
        : ClosestRayResultCallback(from, to), self_(self) {}
    // Rejecting objects here, not after the cast, lets the ray go on to the ground behind them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != &self_ && o->hasContactResponse() &&
               ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject& self_;
};

}  // namespace

// A null return tells Bullet the wheel is in the air, and `result` is then left unwritten.
// Otherwise `m_distFraction` runs from 0 at `from` to 1 at `to`.
void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to,
                              btVehicleRaycasterResult& result) {
    SolidGroundCallback cb(from, to, chassis_);
    world_.rayTest(from, to, cb);
    if (!cb.hasHit()) return nullptr;
    // Static ground is a fixed rigid body too, so the vehicle's friction can push against it.
    const btRigidBody* body = btRigidBody::upcast(cb.m_collisionObject);
    // A closest hit that is not a rigid body counts as no ground.
    if (!body) return nullptr;
    result.m_hitPointInWorld = cb.m_hitPointWorld;
    result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    return const_cast<btRigidBody*>(body);
}

}  // namespace bl
