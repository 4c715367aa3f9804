#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;
class btDynamicsWorld;

namespace bl {

// Wheel rays that see only solid ground: they skip the vehicle's own chassis and every trigger.
// (Bullet's own raycaster takes the closest hit, so a bus inside a trigger zone would lose
// wheel contact.)
class WheelRaycaster : public btVehicleRaycaster {
  public:
    WheelRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;

  private:
    btDynamicsWorld& world_;
    const btCollisionObject& chassis_;
};

}  // namespace bl
