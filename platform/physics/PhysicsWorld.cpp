/*
 * Runs the game's colliders and rigid bodies through a Bullet world. Adding a component or
 * changing a shape only marks it; flush() later builds the shape and puts it into its body or into
 * a Bullet object of its own. A step flushes, copies poses moved by scripts into Bullet and,
 * unless everything sleeps, simulates, writes dynamic poses back and turns changes in the touching
 * pairs into enter and exit events. Components and actions are held by plain pointer, so they have
 * to be removed before they are destroyed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/RayFilterCallback.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SleepAwareWorld.h"

namespace bl {

namespace {

using C = BulletConvert;

// The tag in an object's user index says which type its user pointer has; colliderOf() needs it
// before it can cast.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;
// A pair that is already in contact stays so while its points are within Bullet's contact
// breaking distance; a new pair needs real overlap.
constexpr float kKeepDistance = 0.02f;

// The centre goes through the whole transform, so the object's scale moves it too. The pose itself
// carries no scale, as createShape() has already applied that to the shape.
btTransform colliderPose(const Collider& c) {
    const Transform& t = c.transform();
    return C::toBt(t.transformPoint(c.center()), t.rotation());
}

btTransform objectPose(const Transform& t) {
    return C::toBt(t.position(), t.rotation());
}

// A lone part on the body's own object with no offset sits exactly at the body's origin: its
// own shape collides far cheaper than a compound around it (no child algorithms or bounds).
bool centredOnBody(const std::vector<Ref<Collider>>& parts, const Rigidbody& b) {
    if (parts.size() != 1) return false;
    const Collider& c = *parts.front();
    return &c.gameObject() == &b.gameObject() && c.center() == glm::vec3(0.0f);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine) {
    createBulletWorld();
}

PhysicsWorld::~PhysicsWorld() {
    shutdown();
}

// Calling this again returns the world already installed, so an engine gets one at most this way.
PhysicsWorld& PhysicsWorld::install(Engine& engine) {
    if (auto* w = engine.system<PhysicsWorld>()) return *w;
    return engine.addSystem(std::make_unique<PhysicsWorld>(engine));
}

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (auto* w = engine.system<PhysicsWorld>()) return *w;
    throw std::logic_error("no physics world installed in the engine");
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
    gravity_ = g;
    if (world_) world_->setGravity(C::toBt(g));
    // Bullet's own setGravity passes the new value only to bodies that are awake, so sleeping ones
    // get it here.
    for (Rigidbody* b : bodies_)
        if (b->useGravity_ && !b->kinematic_) b->body_->setGravity(C::toBt(g));
}

// ---- the Bullet world -----------------------------------------------------------------------

void PhysicsWorld::createBulletWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<SleepAwareWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                               config_.get());
    world_->setGravity(C::toBt(gravity_));
    // Sorts the overlapping pairs before they are handled, so the order of contacts does not
    // depend on how the pair cache happens to be filled.
    world_->getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Only moving objects refresh their bounds each step; script moves refresh their own.
    world_->setForceUpdateAllAabbs(false);
    // Stacked props settle and sleep within seconds with these; see docs/physics.md.
    btContactSolverInfo& solver = world_->getSolverInfo();
    solver.m_splitImpulse = false;
    solver.m_numIterations = 12;
}

void PhysicsWorld::destroyBulletWorld() {
    if (!world_) return;
    for (btActionInterface* a : actions_) world_->removeAction(a);
    for (Collider* c : colliders_) {
        if (c->standalone_) {
            world_->removeRigidBody(c->standalone_.get());
            c->standalone_.reset();
        }
        c->dirty_ = true;
    }
    for (Rigidbody* b : bodies_) removeBodyFromWorld(*b);
    // Freed in the reverse order of creation, because the world holds raw pointers to the other
    // four and the dispatcher one to the configuration.
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

void PhysicsWorld::sceneLoaded(Scene& /*scene*/) {
    // What survives the load (persistent objects) is put into a fresh world.
    destroyBulletWorld();
    createBulletWorld();
    // This also takes solid parts out of their bodies and leaves those with the empty shape; the
    // next flush() builds shapes and bodies anew.
    for (Collider* c : colliders_) unplaceCollider(*c);
    for (Collider* c : colliders_) c->dirty_ = true;
    for (Rigidbody* b : bodies_) b->dirty_ = true;
    for (btActionInterface* a : actions_) world_->addAction(a);
    // Touches from before the load are forgotten without an exit event. A trigger pair that still
    // overlaps in the new world enters again.
    pairs_.clear();
    anyDirty_ = true;
}

void PhysicsWorld::shutdown() {
    if (!world_) return;
    destroyBulletWorld();
    // Components may outlive the world. With world_ null, their later calls to unregister do
    // nothing instead of reaching a world that is gone.
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->part_of_.reset();
    }
    for (Rigidbody* b : bodies_) {
        b->world_ = nullptr;
        b->parts_.clear();
    }
    colliders_.clear();
    bodies_.clear();
    actions_.clear();
    pairs_.clear();
}

void PhysicsWorld::addAction(btActionInterface& action) {
    // The list outlasts the Bullet world, so sceneLoaded() can add the same actions to the next
    // one. It does not own them.
    actions_.push_back(&action);
    world_->addAction(&action);
}

void PhysicsWorld::removeAction(btActionInterface& action) {
    std::erase(actions_, &action);
    if (world_) world_->removeAction(&action);
}

// ---- registration ---------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    if (c.world_ == this || !world_) return;
    c.world_ = this;
    // No Bullet object exists yet; flush() makes it before the next step or raycast.
    c.dirty_ = true;
    colliders_.push_back(&c);
    anyDirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (c.world_ != this) return;
    // Read first, since unplaceCollider() clears it. That call also takes the body out of the
    // world, and the rebuild puts it back at once without this shape.
    Rigidbody* body = c.part_of_.get();
    unplaceCollider(c);
    if (body) rebuildBody(*body);
    // The collider's pairs are dropped silently: neither it nor the other side gets an exit event
    // for a removal.
    dropPairsOf(c);
    std::erase(colliders_, &c);
    c.world_ = nullptr;
    // The shape goes last, once no Bullet object points at it any more.
    c.shape_.reset();
}

void PhysicsWorld::colliderChanged(Collider& c) {
    c.dirty_ = true;
    anyDirty_ = true;
}

void PhysicsWorld::addBody(Rigidbody& b) {
    if (b.world_ == this || !world_) return;
    b.world_ = this;
    b.dirty_ = true;
    bodies_.push_back(&b);
    b.applyMassProps();
    // Colliders below it that were static until now join the body.
    for (Collider* c : colliders_)
        if (c->gameObject().getComponentInParent<Rigidbody>() == &b) colliderChanged(*c);
    anyDirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    if (b.world_ != this) return;
    removeBodyFromWorld(b);
    for (auto& part : b.parts_) {
        if (Collider* c = part.get()) {
            c->part_of_.reset();
            colliderChanged(*c);
        }
    }
    b.parts_.clear();
    std::erase(bodies_, &b);
    // From here on attachedRigidbody() no longer returns this body, so the next flush() places its
    // former parts as static colliders.
    b.world_ = nullptr;
    // The body object lives on and may be added again, so it must let go of the compound before
    // that is freed.
    b.body_->setCollisionShape(b.emptyShape_.get());
    b.compound_.reset();
    // Triggers riding on it become static ones.
    for (Collider* c : colliders_)
        if (c->standalone_ && c->gameObject().getComponentInParent<Rigidbody>() == &b)
            colliderChanged(*c);
}

void PhysicsWorld::bodyChanged(Rigidbody& b) {
    b.dirty_ = true;
    anyDirty_ = true;
}

void PhysicsWorld::bodyTypeChanged(Rigidbody& b) {
    // Re-adding gives the body the broadphase group of its new type and drops stale contacts.
    const bool was = b.inWorld_;
    // A body that is not in the world, such as one still waiting for flush(), only changes its
    // state and gets the right group when it is added.
    if (was) removeBodyFromWorld(b);
    b.applyKinematicState();
    if (was) addBodyToWorld(b);
}

void PhysicsWorld::flush() {
    if (!anyDirty_) return;
    // Cleared before the work, so changes made during it are not lost. Placing a solid part sets
    // it again, which costs the next call one scan that finds nothing.
    anyDirty_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (!c.dirty_) continue;
        c.dirty_ = false;
        unplaceCollider(c);
        placeCollider(c);
    }
    // Bodies come after colliders because placing or removing a part marks its body. A body with
    // five changed parts is then rebuilt once, not five times.
    for (Rigidbody* b : bodies_) {
        if (!b->dirty_) continue;
        b->dirty_ = false;
        rebuildBody(*b);
    }
}

void PhysicsWorld::unplaceCollider(Collider& c) {
    if (c.standalone_) {
        // Bullet keeps raw pointers to its objects, so this one has to leave the world before it
        // is freed.
        if (world_) world_->removeRigidBody(c.standalone_.get());
        c.standalone_.reset();
    }
    if (Rigidbody* b = c.part_of_.get()) {
        // Its shape (or compound) still points at this shape: take the body out and give it
        // the empty shape until it is rebuilt.
        removeBodyFromWorld(*b);
        b->body_->setCollisionShape(b->emptyShape_.get());
        std::erase_if(b->parts_, [&](const Ref<Collider>& p) { return p.get() == &c; });
        bodyChanged(*b);
    }
    c.part_of_.reset();
    c.partIndex_ = -1;
}

void PhysicsWorld::placeCollider(Collider& c) {
    // This frees the previous shape, so unplaceCollider() must have run first. The scale is made
    // positive because a mirrored object has negative factors.
    c.shape_ = c.createShape(glm::abs(c.transform().lossyScale()));
    Rigidbody* body = c.attachedRigidbody();
    // A trigger never joins the body's shape, even below one: it has to report contacts without
    // pushing, so it gets its own object.
    if (body && body->world_ == this && !c.trigger_) {
        c.part_of_ = body;
        body->parts_.emplace_back(c);
        bodyChanged(*body);
        return;
    }
    addStandalone(c);
}

void PhysicsWorld::addStandalone(Collider& c) {
    // Mass 0 means that Bullet never moves the object. There is no motion state either;
    // syncFromTransforms() sets the pose when the transform changes.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c.shape_.get());
    info.m_friction = 0.8f;
    c.standalone_ = std::make_unique<btRigidBody>(info);
    btRigidBody& o = *c.standalone_;
    o.setUserPointer(&c);
    o.setUserIndex(kColliderTag);
    const bool riding = c.attachedRigidbody() != nullptr;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (riding) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    // Bullet still finds contacts for such an object but does not resolve them; touchingPairs()
    // recognises triggers by this flag.
    if (c.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Bullet skips a pair when both sides are inactive, so a trigger is kept awake to hold its
    // contacts with sleeping bodies.
    if (c.trigger_ || riding) o.forceActivationState(DISABLE_DEACTIVATION);
    o.setWorldTransform(colliderPose(c));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    c.syncedVersion_ = c.transform().worldVersion();
    const int group = !c.trigger_ ? CollisionGroups::kStatic
                      : riding    ? CollisionGroups::kBodyTrigger
                                  : CollisionGroups::kStaticTrigger;
    world_->addRigidBody(&o, group, CollisionGroups::maskOf(group));
}

void PhysicsWorld::rebuildBody(Rigidbody& b) {
    // The body is out of the world while its shape changes, so no cached pair or contact refers to
    // the old shape.
    removeBodyFromWorld(b);
    std::erase_if(b.parts_, [](const Ref<Collider>& p) { return !p; });
    // Sorting by id makes the child order independent of the order in which colliders were placed.
    // The index into parts_ is also the compound's child index, which colliderOf() relies on.
    std::sort(b.parts_.begin(), b.parts_.end(), [](const Ref<Collider>& x, const Ref<Collider>& y) {
        return x->instanceId() < y->instanceId();
    });
    const Transform& bt = b.transform();
    const glm::vec3 origin = bt.position();
    const glm::quat inv = glm::inverse(bt.rotation());
    b.compound_.reset();
    // A body without solid parts keeps the empty shape and still takes part in the simulation.
    btCollisionShape* shape = b.emptyShape_.get();
    if (!b.parts_.empty()) {
        // The argument turns on the compound's bounds tree, which is used here from nine parts up.
        b.compound_ = std::make_unique<btCompoundShape>(b.parts_.size() > 8);
        for (std::size_t i = 0; i < b.parts_.size(); ++i) {
            Collider& c = *b.parts_[i];
            const Transform& ct = c.transform();
            // Brings the part into the body's frame, without the body's scale. For an unrotated
            // body at (10, 0, 0) and a part centred at (10, 1, 0) this gives (0, 1, 0).
            const glm::vec3 p = inv * (ct.transformPoint(c.center()) - origin);
            b.compound_->addChildShape(C::toBt(p, inv * ct.rotation()), c.shape_.get());
            c.partIndex_ = static_cast<int>(i);
        }
        shape = centredOnBody(b.parts_, b) ? b.parts_.front()->shape_.get() : b.compound_.get();
    }
    b.body_->setCollisionShape(shape);
    b.applyMassProps();
    b.body_->setWorldTransform(objectPose(bt));
    b.body_->setInterpolationWorldTransform(b.body_->getWorldTransform());
    b.syncedVersion_ = bt.worldVersion();
    addBodyToWorld(b);
}

void PhysicsWorld::addBodyToWorld(Rigidbody& b) {
    if (b.inWorld_ || !world_) return;
    const int group = b.kinematic_ ? CollisionGroups::kKinematic : CollisionGroups::kDynamic;
    world_->addRigidBody(b.body_.get(), group, CollisionGroups::maskOf(group));
    // Adding a body makes Bullet give it the world's gravity, so this has to come after the add.
    if (!b.useGravity_) b.body_->setGravity(btVector3(0, 0, 0));
    b.inWorld_ = true;
}

void PhysicsWorld::removeBodyFromWorld(Rigidbody& b) {
    // The flag lets callers remove a body without asking whether it is in the world;
    // addBodyToWorld() tests it likewise.
    if (!b.inWorld_) return;
    if (world_) world_->removeRigidBody(b.body_.get());
    b.inWorld_ = false;
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject* object, int part) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderTag)
        return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    if (body->parts_.empty()) return nullptr;
    // Index 2 of four parts picks the third. A body that uses its lone part's shape directly has
    // no child index, so -1 or another value out of range picks the first part.
    const std::size_t i = part >= 0 && static_cast<std::size_t>(part) < body->parts_.size()
                              ? static_cast<std::size_t>(part)
                              : 0;
    return body->parts_[i].get();
}

// ---- the step -------------------------------------------------------------------------------

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    return *world_;
}

void PhysicsWorld::physicsStep(double dt) {
    if (!world_) return;
    // Shapes and bodies are settled first, so the pose comparison that follows sees the objects
    // that will be simulated.
    flush();
    const bool moved = syncFromTransforms();
    if (!moved && world_->asleep()) {
        // Everything sleeps: a Bullet step would move nothing and refresh no contact, so poses,
        // contacts and trigger pairs stay. Forces are cleared and the broadphase keeps its own
        // pace as in a step, so a later wake-up goes exactly as if every step had been taken.
        world_->clearForces();
        broadphase_->calculateOverlappingPairs(dispatcher_.get());
        ++steps_;
        ++restingSteps_;
        return;
    }
    // With 0 substeps Bullet advances once by exactly dt instead of cutting time into fixed steps
    // of its own, so the caller sets the pace.
    world_->stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
    ++steps_;
    // Poses are written back before events go out, so trigger handlers see the transforms of this
    // step.
    writeBack();
    updateTriggers();
}

bool PhysicsWorld::syncFromTransforms() {
    bool moved = false;
    for (Rigidbody* b : bodies_) {
        const Transform& t = b->transform();
        // The stored version is that of the last sync, rebuild or write-back; a different one
        // means that something else moved the transform since.
        if (!b->inWorld_ || t.worldVersion() == b->syncedVersion_) continue;
        // Moved by a script: a teleport for dynamic bodies, the new pose for kinematic ones.
        b->body_->setWorldTransform(objectPose(t));
        b->body_->setInterpolationWorldTransform(b->body_->getWorldTransform());
        world_->updateSingleAabb(b->body_.get());
        // A sleeping body would otherwise hang where the script put it, even in mid-air.
        if (!b->kinematic_) b->body_->activate(true);
        b->syncedVersion_ = t.worldVersion();
        moved = true;
    }
    for (Collider* c : colliders_) {
        // Solid parts have no object of their own. Their offset in the body is worked out in
        // rebuildBody(), so moving one relative to its body shows only after a rebuild.
        if (!c->standalone_) continue;
        const Transform& t = c->transform();
        if (t.worldVersion() == c->syncedVersion_) continue;
        c->standalone_->setWorldTransform(colliderPose(*c));
        c->standalone_->setInterpolationWorldTransform(c->standalone_->getWorldTransform());
        world_->updateSingleAabb(c->standalone_.get());
        c->syncedVersion_ = t.worldVersion();
        moved = true;
    }
    return moved;
}

void PhysicsWorld::writeBack() {
    for (Rigidbody* b : bodies_) {
        // Kinematic bodies follow their transforms, not the other way round, and sleeping ones
        // have not moved.
        if (!b->inWorld_ || b->kinematic_ || !b->body_->isActive()) continue;
        const btTransform& w = b->body_->getWorldTransform();
        Transform& t = b->transform();
        t.setPositionAndRotation(C::toGlm(w.getOrigin()), C::toGlm(w.getRotation()));
        // Without this, the next sync would take the write for a script's move, teleport the body
        // to its own pose and keep it from ever falling asleep.
        b->syncedVersion_ = t.worldVersion();
    }
}

// ---- triggers -------------------------------------------------------------------------------

std::vector<TriggerPair> PhysicsWorld::touchingPairs() const {
    std::vector<TriggerPair> out;
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const bool triggerSide = !o0->hasContactResponse() || !o1->hasContactResponse();
        // Solid contacts matter only while pairs are tracked: a trigger that has turned solid
        // keeps its pair until the two sides part.
        if (!triggerSide && pairs_.empty()) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            const float d = pt.getDistance();
            if (d > kKeepDistance) continue;
            Collider* a = colliderOf(o0, pt.m_index0);
            Collider* b = colliderOf(o1, pt.m_index1);
            if (!a || !b || a == b) continue;
            // The lower id goes first, so a pair looks the same whichever way round Bullet reports
            // it.
            if (b->instanceId() < a->instanceId()) std::swap(a, b);
            TriggerPair p{a->instanceId(), b->instanceId(), Ref<Collider>(a), Ref<Collider>(b)};
            // The binary search needs pairs_ sorted. It comes from this method's sorted result,
            // and dropPairsOf() erases without reordering.
            const bool tracked = std::binary_search(pairs_.begin(), pairs_.end(), p);
            // At a distance of 0.01 a tracked pair stays but a new one does not start; at 0.03
            // neither counts. The gap stops a pair at the very edge from flickering between enter
            // and exit.
            const bool starts = (a->isTrigger() || b->isTrigger()) && d <= 0.0f;
            if (tracked || starts) out.push_back(std::move(p));
        }
    }
    std::sort(out.begin(), out.end());
    // Each contact point adds an entry, so two objects touching at four points would otherwise be
    // listed four times.
    out.erase(std::unique(out.begin(), out.end(),
                          [](const TriggerPair& x, const TriggerPair& y) { return x.sameAs(y); }),
              out.end());
    return out;
}

void PhysicsWorld::updateTriggers() {
    std::vector<TriggerPair> now = touchingPairs();
    std::vector<TriggerPair> exits;
    std::vector<TriggerPair> enters;
    // With pairs {1-2, 1-3} before and {1-3, 4-5} now, 1-2 exits and 4-5 enters, while 1-3 sends
    // nothing.
    std::set_difference(pairs_.begin(), pairs_.end(), now.begin(), now.end(),
                        std::back_inserter(exits));
    std::set_difference(now.begin(), now.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(enters));
    // Stored before any handler runs: a handler may remove a collider, and dropPairsOf() must then
    // edit the new list, not one about to be overwritten.
    pairs_ = std::move(now);
    deliver(exits, false);
    deliver(enters, true);
}

void PhysicsWorld::dropPairsOf(const Collider& c) {
    const std::uint64_t id = c.instanceId();
    std::erase_if(pairs_, [id](const TriggerPair& p) { return p.idA == id || p.idB == id; });
}

void PhysicsWorld::deliver(const std::vector<TriggerPair>& pairs, bool enter) {
    auto send = [&](Collider& self, Collider& other) {
        GameObject& target = self.gameObject();
        auto call = [&](GameObject& g) {
            if (enter) {
                engine_->deliverTriggerEnter(g, other);
            } else {
                engine_->deliverTriggerExit(g, other);
            }
        };
        call(target);
        // The body's object hears of it as well, unless it is the collider's own object, which
        // would then be told twice.
        Rigidbody* body = self.attachedRigidbody();
        if (body && &body->gameObject() != &target) call(body->gameObject());
    };
    for (const TriggerPair& p : pairs) {
        if (p.a && p.b) send(*p.a, *p.b);
        // Checked again because the handlers run by the first send may have destroyed either
        // collider.
        if (p.a && p.b) send(*p.b, *p.a);
    }
}

// ---- queries --------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, bool hitTriggers) {
    // A direction this short cannot be normalised reliably, so it counts as a miss.
    if (!world_ || glm::dot(direction, direction) < 1e-12f || maxDistance <= 0.0f)
        return std::nullopt;
    // Colliders added or changed since the last step can be hit at once. Transforms that merely
    // moved reach Bullet only in the next physicsStep().
    flush();
    const glm::vec3 dir = glm::normalize(direction);
    const btVector3 from = C::toBt(origin);
    const btVector3 to = C::toBt(origin + dir * maxDistance);
    RayFilterCallback cb(from, to, origin, hitTriggers);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.collider) return std::nullopt;
    RaycastHit hit;
    hit.collider = cb.collider;
    hit.point = C::toGlm(cb.m_hitPointWorld);
    hit.normal = C::toGlm(cb.m_hitNormalWorld);
    // The fraction runs from 0 to 1 along the ray: 0.25 of a 40 m ray is a hit at 10 m.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    return hit;
}

bool PhysicsWorld::linecast(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    // Equal end points count as clear. `d` may have any length, since raycast() normalises it.
    return len > 0.0f && raycast(from, d, len).has_value();
}

}  // namespace bl
