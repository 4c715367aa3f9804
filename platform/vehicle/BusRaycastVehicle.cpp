/*
 * Skips the whole vehicle step, wheel rays included, while the chassis body is static or
 * kinematic.
 */
#include "platform/vehicle/BusRaycastVehicle.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace bl {

void BusRaycastVehicle::updateAction(btCollisionWorld* world, btScalar step) {
    if (getRigidBody()->isStaticOrKinematicObject()) return;
    btRaycastVehicle::updateAction(world, step);
}

}  // namespace bl
