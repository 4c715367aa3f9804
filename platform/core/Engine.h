#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/MissingSystemError.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/ServiceHolder.h"
#include "platform/core/StepScope.h"
#include "platform/core/Time.h"
#include "platform/core/TypeName.h"

namespace bl {

class PrefStore;

// The runtime: scenes, objects, the frame loop, routines and the services scripts reach.
class Engine {
  public:
    using SceneBuilder = std::function<void(Scene&)>;
    using PrefabBuilder = std::function<void(GameObject& root)>;
    using CrashReporter = std::function<void(const std::string& message)>;

    explicit Engine(std::uint32_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    RoutineScheduler& routines() { return routines_; }
    // Each callback, routine step, delayed call, button handler and main-thread task runs in one.
    StepScope& steps() { return steps_; }
    PrefStore& prefs() const;
    void setPrefs(PrefStore* prefs) { prefs_ = prefs; }
    bool hasPrefs() const { return prefs_ != nullptr; }

    // Scenes by build index.
    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    bool hasScene(int buildIndex) const { return sceneBuilders_.count(buildIndex) != 0; }
    // The switch happens at the start of a later frame; several requests are honoured in order.
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    Scene* activeScene() const { return active_.get(); }
    int activeSceneIndex() const { return active_ ? active_->buildIndex() : -1; }
    Scene& persistentScene() { return *persistent_; }
    void dontDestroyOnLoad(GameObject& object);
    std::uint64_t sceneLoadCount() const { return sceneLoads_; }

    // Object templates copied by name; the copy is named "<name>(Clone)".
    void registerPrefab(std::string name, PrefabBuilder builder);
    GameObject& instantiate(const std::string& prefab, GameObject* parent = nullptr);
    // A new root object in the active scene, active at once.
    GameObject& createObject(std::string name);

    // Deferred to the end of the frame.
    void destroy(GameObject& object);
    void destroy(Behaviour& behaviour);

    // Active objects of the loaded scenes, in hierarchy order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // "A/B/C": an object named A anywhere, then children by name. For tools and tests.
    GameObject* findPath(std::string_view path, bool includeInactive) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachRoot([&](GameObject& r) {
            for (T* t : r.getComponentsInChildren<T>(includeInactive)) out.push_back(t);
        });
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        auto all = findObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systemsByType_[&typeid(T)] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* system() const {
        auto it = systemsByType_.find(&typeid(T));
        if (it != systemsByType_.end()) return static_cast<T*>(it->second);
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // For scripts: the system, or a MissingSystemError naming it when this run has none.
    template <class T>
    T& requireSystem() const {
        if (T* t = system<T>()) return *t;
        throw MissingSystemError("system", TypeName::of<T>());
    }

    // Plain services (SDK stand-ins) kept among the systems.
    template <class T>
    T& provideService(std::unique_ptr<T> service) {
        return addSystem(std::make_unique<ServiceHolder<T>>(std::move(service))).get();
    }
    // Throws when the service was never provided.
    template <class T>
    T& service() const {
        auto* holder = system<ServiceHolder<T>>();
        if (!holder) throw MissingSystemError("service", TypeName::of<T>());
        return holder->get();
    }
    template <class T>
    bool hasService() const {
        return system<ServiceHolder<T>>() != nullptr;
    }

    // One frame of the loop, `realSeconds` long before time scale.
    void frame(double realSeconds);
    // Runs the app-quit callbacks; the app ends its loop afterwards.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    // Unloads everything and stops the systems. Called by the destructor if not before.
    void shutdown();

    void setCrashReporter(CrashReporter reporter) { crashReporter_ = std::move(reporter); }
    // Logs an exception that escaped a callback as an error line and reports it.
    void reportException(std::exception_ptr error, const Behaviour* owner,
                         const std::string& where);

    template <class F>
    void guard(const Behaviour* owner, const char* where, F&& fn) {
        StepScope::Entry step(steps_);
        try {
            fn();
        } catch (...) {
            reportException(std::current_exception(), owner, where);
        }
    }

    // For runtime components: trigger and drag delivery through the same guard.
    void deliverTriggerEnter(GameObject& target, Collider& other);
    void deliverTriggerExit(GameObject& target, Collider& other);
    void deliverPointerDrag(GameObject& target, const PointerEvent& event);

    std::uint64_t nextInstanceId() { return nextInstanceId_++; }
    bool building() const { return building_ > 0; }
    void markHierarchyDirty() { hierarchyDirty_ = true; }

  private:
    friend class Behaviour;
    friend class GameObject;
    friend class Scene;

    enum CallList { kEveryFrame, kAfterEveryFrame, kPhysicsStep, kCallLists };

    // Lifecycle plumbing used by GameObject and Behaviour.
    void activateTree(GameObject& root);
    void deactivateTree(GameObject& root);
    void loadAndActivate(Behaviour& b);
    void deactivateBehaviour(Behaviour& b);
    void behaviourAttached(Behaviour& b);
    void addPending(Behaviour& b);
    void removeFromLists(Behaviour& b);
    void teardownTree(GameObject& root);
    // Tears an object down and takes it out of its parent or scene at once.
    void removeNow(GameObject& object);
    void teardownBehaviour(Behaviour& b);

    void drainMainThread();
    void switchScenes();
    void switchTo(AsyncOperation& op);
    void runFirstFrames();
    void runPhysics();
    void runEveryFrame();
    void runAfterEveryFrame();
    void processDestroys();
    void refreshOrder();
    void rebuildCallLists();
    template <class F>
    void runCallList(CallList list, const char* where, bool Behaviour::*wants, F&& call);
    void unloadScene(std::unique_ptr<Scene>& scene);
    void forEachRoot(const std::function<void(GameObject&)>& fn) const;

    Log log_;
    Time time_;
    Random random_;
    MainThreadQueue mainThread_;
    StepScope steps_;
    RoutineScheduler routines_;
    PrefStore* prefs_ = nullptr;

    std::map<int, std::pair<std::string, SceneBuilder>> sceneBuilders_;
    std::map<std::string, PrefabBuilder> prefabs_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::shared_ptr<AsyncOperation>> loadRequests_;
    std::uint64_t sceneLoads_ = 0;

    // Started behaviours in execution order, and per repeating callback the ones that want it.
    std::vector<Behaviour*> live_;
    std::vector<Behaviour*> calls_[kCallLists];
    bool callsDirty_ = false;
    std::vector<Behaviour*> pending_;  // activated, first-frame call not yet made
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Behaviour>> destroyBehaviours_;
    bool liveDirty_ = false;
    bool hierarchyDirty_ = true;
    int building_ = 0;
    double physicsAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    std::uint64_t nextInstanceId_ = 1;
    CrashReporter crashReporter_;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    // By the address of the type's type_info, one object per type in the executable: scripts ask
    // for systems every frame, and hashing the type's name was a few percent of a headless frame.
    // A type_info met twice (a shared library's copy) finds its system through the scan above.
    std::unordered_map<const std::type_info*, EngineSystem*> systemsByType_;
};

}  // namespace bl
