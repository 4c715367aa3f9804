#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/ForceMode.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace bl {

class Collider;
class PhysicsWorld;

// A body moved by the simulation (dynamic) or by its object's transform (kinematic). Its shape is
// made of the solid colliders on its object and children; its origin is the object's origin,
// which is also its centre of mass.
class Rigidbody : public Behaviour {
  public:
    Rigidbody();
    explicit Rigidbody(float mass, bool kinematic = false);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    bool isKinematic() const { return kinematic_; }
    // May change at any time; a kinematic body stops and holds its transform.
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    void setDamping(float linear, float angular);
    void setFreezeRotation(bool frozen);
    // Sleeping saves work for resting props; vehicles keep it off.
    void setSleepAllowed(bool allowed);
    // Continuous collision for fast bodies: swept sphere of `radius` (0 turns it off).
    void setContinuousRadius(float radius);

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    // Forces act during the next simulation step; call them from everyPhysicsStep.
    void addForce(const glm::vec3& v, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint);
    void addTorque(const glm::vec3& torque);
    glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

    // The Bullet body, for runtime packages (vehicle). The same object for the component's
    // whole life, in the Bullet world or not.
    btRigidBody& bulletBody() const { return *body_; }
    bool inWorld() const { return inWorld_; }

    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;

  private:
    friend class PhysicsWorld;
    friend class Collider;

    void applyKinematicState();
    void applyMassProps();

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    bool sleepAllowed_ = true;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    float ccdRadius_ = 0.0f;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCollisionShape> emptyShape_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Ref<Collider>> parts_;
    std::uint64_t syncedVersion_ = ~std::uint64_t{0};
    bool inWorld_ = false;
    bool dirty_ = false;
};

}  // namespace bl
