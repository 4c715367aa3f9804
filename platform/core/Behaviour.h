#pragma once

#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace bl {

class Collider;
class Engine;
class GameObject;
class Transform;
struct PointerEvent;

// A component attached to a game object. Game scripts and the runtime's own components derive
// from it and override the callbacks they need; the engine calls them in the frame loop.
class Behaviour : public Object {
  public:
    Behaviour() = default;
    ~Behaviour() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    Engine& engine() const { return *engine_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lower runs first; equal orders run in hierarchy order.
    virtual int executionOrder() const { return 0; }
    virtual std::string typeName() const;

    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();
    void invoke(const std::string& name, double delaySeconds, std::function<void()> fn);
    void invokeRepeating(const std::string& name, double delaySeconds, double every,
                         std::function<void()> fn);
    void cancelInvoke(const std::string& name = "");
    bool isInvoking(const std::string& name = "") const;

    // Callbacks. The every-frame ones are dropped from the loop after their first default call,
    // so a behaviour pays only for what it overrides.
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onFirstFrame() {}
    virtual void everyFrame() { wantsEveryFrame_ = false; }
    virtual void afterEveryFrame() { wantsAfterEveryFrame_ = false; }
    virtual void everyPhysicsStep() { wantsPhysicsStep_ = false; }
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onPointerDrag(const PointerEvent& /*event*/) {}
    virtual void onAppQuit() {}
    virtual void onDeactivate() {}
    virtual void onDestroy() {}

  private:
    friend class Engine;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // cached: both are asked for on every frame
    Engine* engine_ = nullptr;
    bool enabled_ = true;
    // enabled_ && object active in hierarchy, kept by the object; the frame loop reads only this.
    bool activeAndEnabled_ = false;
    bool loaded_ = false;
    bool active_ = false;  // activation callback ran and no deactivation since
    bool started_ = false;
    bool wantsEveryFrame_ = true;
    bool wantsAfterEveryFrame_ = true;
    bool wantsPhysicsStep_ = true;
    long liveIndex_ = -1;
    long pendingIndex_ = -1;
    long callIndex_[3] = {-1, -1,
                          -1};  // slots in the engine's every-frame, after and physics lists
    long sortKey_ = 0;
};

}  // namespace bl
