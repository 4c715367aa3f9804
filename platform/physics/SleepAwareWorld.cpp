#include "platform/physics/SleepAwareWorld.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace bl {

bool SleepAwareWorld::asleep() const {
    if (m_actions.size() != 0 || m_constraints.size() != 0) return false;
    for (int i = 0; i < m_collisionObjects.size(); ++i)
        if (m_collisionObjects[i]->isActive()) return false;
    return true;
}

void SleepAwareWorld::predictUnconstraintMotion(btScalar timeStep) {
    // A sleeping body's prediction is only read once it wakes, and waking makes a new one
    // before anything reads it; awake bodies get Bullet's own treatment.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
}

}  // namespace bl
