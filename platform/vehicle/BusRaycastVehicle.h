#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace bl {

// Bullet's raycast vehicle, resting while its chassis is kinematic (a kinematic chassis has no
// mass, and the suspension forces are scaled by it).
class BusRaycastVehicle : public btRaycastVehicle {
  public:
    using btRaycastVehicle::btRaycastVehicle;
    void updateAction(btCollisionWorld* world, btScalar step) override;
};

}  // namespace bl
