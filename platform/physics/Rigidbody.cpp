/*
 * Keeps a Bullet body in step with the component's own settings. The body exists from
 * construction, so setters work before activation; mass, gravity and type settings meet in
 * applyMassProps and applyKinematicState, which rewrite the Bullet state from the fields.
 * Activation registers with the physics world. Forces and velocities go straight to the body and
 * are ignored while it is kinematic.
 */
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/core/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace bl {

using C = BulletConvert;

Rigidbody::Rigidbody() : emptyShape_(std::make_unique<btEmptyShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, emptyShape_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(2);
    body_->setDamping(linearDamping_, angularDamping_);
    applyKinematicState();
}

Rigidbody::Rigidbody(float mass, bool kinematic) : Rigidbody() {
    mass_ = mass;
    kinematic_ = kinematic;
    applyKinematicState();
}

Rigidbody::~Rigidbody() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::setMass(float mass) {
    // Zero, negative and NaN masses become 0.001, because Bullet takes a mass of zero to mean an
    // immovable body.
    mass_ = mass > 0.0f ? mass : 1e-3f;
    applyMassProps();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    // Inside a world the change goes through that world; otherwise the flags are set directly.
    if (world_) {
        world_->bodyTypeChanged(*this);
    } else {
        applyKinematicState();
    }
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    applyMassProps();
}

void Rigidbody::setDamping(float linear, float angular) {
    linearDamping_ = linear;
    angularDamping_ = angular;
    body_->setDamping(linear, angular);
}

void Rigidbody::setFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    body_->setAngularFactor(frozen ? 0.0f : 1.0f);
}

void Rigidbody::setSleepAllowed(bool allowed) {
    sleepAllowed_ = allowed;
    applyKinematicState();
}

void Rigidbody::setContinuousRadius(float radius) {
    ccdRadius_ = radius;
    body_->setCcdSweptSphereRadius(radius);
    // The sweep starts only when one step moves the body more than half the radius: for 0.4, more
    // than 0.2.
    body_->setCcdMotionThreshold(radius > 0.0f ? radius * 0.5f : 0.0f);
}

glm::vec3 Rigidbody::velocity() const {
    return C::toGlm(body_->getLinearVelocity());
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (kinematic_) return;
    body_->setLinearVelocity(C::toBt(v));
    body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return C::toGlm(body_->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    if (kinematic_) return;
    body_->setAngularVelocity(C::toBt(w));
    body_->activate(true);
}

void Rigidbody::addForce(const glm::vec3& v, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(C::toBt(v));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so multiplying here cancels it: mass 2 and acceleration 3
            // give force 6, and again 3.
            body_->applyCentralForce(C::toBt(v * mass_));
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(C::toBt(v));
            break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + C::toBt(v));
            break;
    }
    body_->activate(true);
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint) {
    if (kinematic_) return;
    // The lever arm is measured from the centre of mass in world axes; its cross product with the
    // force gives the torque.
    const btVector3 rel = C::toBt(worldPoint) - body_->getCenterOfMassPosition();
    body_->applyForce(C::toBt(force), rel);
    body_->activate(true);
}

void Rigidbody::addTorque(const glm::vec3& torque) {
    if (kinematic_) return;
    body_->applyTorque(C::toBt(torque));
    body_->activate(true);
}

glm::vec3 Rigidbody::pointVelocity(const glm::vec3& worldPoint) const {
    const btVector3 rel = C::toBt(worldPoint) - body_->getCenterOfMassPosition();
    // Linear velocity plus angular velocity cross offset; despite the Bullet name, the offset is
    // in world axes.
    return C::toGlm(body_->getVelocityInLocalPoint(rel));
}

void Rigidbody::onActivate() {
    PhysicsWorld::of(engine()).addBody(*this);
}

void Rigidbody::onDeactivate() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::onDestroy() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::applyMassProps() {
    if (kinematic_) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
    }
    body_->updateInertiaTensor();
    // Gravity comes after the mass, since Bullet turns it into a force using the current mass. The
    // flag stops the world from overwriting the zero gravity set below.
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        if (world_) body_->setGravity(C::toBt(world_->gravity()));
    } else {
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::applyKinematicState() {
    int flags = body_->getCollisionFlags();
    if (kinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        // Forced, because the ordinary setter cannot leave DISABLE_DEACTIVATION.
        body_->forceActivationState(sleepAllowed_ ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        body_->activate(true);
    }
    // Flags go in before the mass: setMassProps itself sets or clears the static flag, and writing
    // the older copy afterwards would undo that.
    body_->setCollisionFlags(flags);
    applyMassProps();
}

}  // namespace bl
