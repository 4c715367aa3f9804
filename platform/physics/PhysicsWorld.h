#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriggerPair.h"

class btActionInterface;
class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;

namespace bl {

class Collider;
class Engine;
class Rigidbody;
class SleepAwareWorld;

// The 3D physics world of the runtime (Bullet, one fixed step per engine physics step). Before a
// step it takes script moves of objects with colliders; after it, it writes dynamic bodies back
// to their transforms and reports trigger enters and exits. A fresh Bullet world is made for
// every scene load, so runs do not depend on what was loaded before.
class PhysicsWorld : public EngineSystem {
  public:
    static constexpr float kUnlimited = 100000.0f;  // "no length limit" for rays, in metres

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // The engine's world, added if missing. Call it from scene builders or set-up code, never
    // from a physics-step callback.
    static PhysicsWorld& install(Engine& engine);
    // The engine's world; throws when none was installed.
    static PhysicsWorld& of(Engine& engine);

    Engine& engine() const { return *engine_; }
    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& g);

    // First collider along the ray within `maxDistance`. Triggers are skipped unless asked
    // for; a collider that contains the origin is skipped too.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kUnlimited, bool hitTriggers = false);
    // Line of sight between two points, ignoring triggers.
    bool linecast(const glm::vec3& from, const glm::vec3& to);

    // The trigger pairs in contact after the last step, sorted.
    const std::vector<TriggerPair>& triggerPairs() const { return pairs_; }
    std::uint64_t stepCount() const { return steps_; }
    // Steps in which nothing was awake, so Bullet was not stepped (counted in stepCount too).
    std::uint64_t restingStepCount() const { return restingSteps_; }

    // For runtime packages: Bullet actions stepped with the world (the raycast vehicle).
    void addAction(btActionInterface& action);
    void removeAction(btActionInterface& action);
    btDiscreteDynamicsWorld& bulletWorld();
    // Brings pending collider and body changes into the Bullet world now.
    void flush();

    // Component registration (Collider, Rigidbody).
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void bodyChanged(Rigidbody& b);
    void bodyTypeChanged(Rigidbody& b);

    // EngineSystem
    void physicsStep(double dt) override;
    void sceneLoaded(Scene& scene) override;
    void shutdown() override;

    // The collider a Bullet object and shape part stand for (null when none).
    static Collider* colliderOf(const btCollisionObject* object, int part);

  private:
    void createBulletWorld();
    void destroyBulletWorld();
    void placeCollider(Collider& c);
    void unplaceCollider(Collider& c);
    void rebuildBody(Rigidbody& b);
    void addBodyToWorld(Rigidbody& b);
    void removeBodyFromWorld(Rigidbody& b);
    void addStandalone(Collider& c);
    bool syncFromTransforms();
    void writeBack();
    void updateTriggers();
    std::vector<TriggerPair> touchingPairs() const;
    void dropPairsOf(const Collider& c);
    void deliver(const std::vector<TriggerPair>& pairs, bool enter);

    Engine* engine_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<SleepAwareWorld> world_;

    // Registration order; never sorted by address.
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<btActionInterface*> actions_;
    std::vector<TriggerPair> pairs_;
    bool anyDirty_ = false;
    std::uint64_t steps_ = 0;
    std::uint64_t restingSteps_ = 0;
};

}  // namespace bl
