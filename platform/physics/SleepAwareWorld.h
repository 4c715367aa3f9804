#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace bl {

// Bullet's discrete world, with sleeping bodies made cheap: they are not damped and integrated
// each step (their velocity is zero and their next pose is their pose), and a world in which
// nothing is awake can be told so, so that its step can be left out.
class SleepAwareWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // True when no collision object is awake (sleeping or static only) and no action or
    // constraint is stepped with the world: a step would change no pose, velocity or contact.
    bool asleep() const;

  protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
};

}  // namespace bl
