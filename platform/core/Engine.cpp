/*
 * Drives the game one frame at a time and carries each behaviour through load, activation, first
 * frame, repeating callbacks and teardown. A behaviour that becomes active waits in pending_,
 * runFirstFrames moves it to live_, and rebuildCallLists sorts live_ out into one list per
 * repeating callback. Those lists hold raw pointers and each behaviour remembers its index in
 * them, so teardown nulls the slots and the vectors are compacted later. Scene loads and destroy
 * requests are queued and take effect at fixed points of frame(). Lifecycle callbacks run under
 * guard or runCallList, which turn an exception into a log line.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/ClassState.h"
#include "platform/core/TypeName.h"

namespace bl {

namespace {

// Absorbs rounding in the physics accumulator: ten frames of 0.1 add up to 0.9999999999999999,
// which must still count as a full step of 1.0.
constexpr double kStepEpsilon = 1e-9;

// Visits a parent before its children. The child count is read again on each pass, so children
// appended by `fn` are visited too.
template <class F>
void forEachInTree(GameObject& root, F&& fn) {
    fn(root);
    for (std::size_t i = 0; i < root.childCount(); ++i) forEachInTree(root.child(i), fn);
}

}  // namespace

// The initialisers rely on the member order in the header: time_ and steps_ are declared before
// routines_, which is built from them. The persistent scene gets build index -1, which registered
// scenes should leave free.
Engine::Engine(std::uint32_t seed)
    : random_(seed),
      routines_(time_, steps_,
                [this](std::exception_ptr e, const Behaviour* owner, const std::string& where) {
                    reportException(e, owner, where);
                }),
      persistent_(std::make_unique<Scene>(*this, -1, "DontDestroyOnLoad")) {
    // Class-wide values left by an earlier engine in this process start afresh.
    ClassState::resetAll();
}

Engine::~Engine() {
    shutdown();
}

// The store is borrowed through setPrefs and not owned here, so it has to outlive its use by the
// engine. Callers that can do without one ask hasPrefs first.
PrefStore& Engine::prefs() const {
    if (!prefs_) throw std::logic_error("no preference store attached to the engine");
    return *prefs_;
}

// ---- scenes ---------------------------------------------------------------------------------

void Engine::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index a second time replaces its name and builder.
    sceneBuilders_[buildIndex] = {std::move(name), std::move(builder)};
}

// Only queues the request; switchScenes carries it out and marks the shared operation done. An
// unknown index is refused here, where the caller can still see the error, and not in the middle
// of a frame.
std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(int buildIndex) {
    if (!hasScene(buildIndex))
        throw std::invalid_argument("scene build index " + std::to_string(buildIndex) +
                                    " is not registered");
    auto op = std::make_shared<AsyncOperation>(buildIndex);
    loadRequests_.push_back(op);
    return op;
}

// Scenes own root objects only, so the whole tree moves: passing B of "A/B" keeps A and all its
// children. An object without a scene, or already in the persistent one, is left alone.
void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    Scene* from = root->scene();
    if (!from || from == persistent_.get()) return;
    persistent_->adoptRoot(from->releaseRoot(*root));
}

// Systems are told first, while the scene's objects still exist. The pointer is taken by reference
// because the reset at the end empties the engine's own active_ or persistent_.
void Engine::unloadScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    for (auto& s : systems_) s->sceneUnloading(*scene);
    // Teardown runs script callbacks that may move or remove roots, so the walk uses a snapshot of
    // references. A root that has left for another scene by its turn is not torn down.
    std::vector<Ref<GameObject>> roots;
    for (const auto& r : scene->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (r && r->scene() == scene.get()) teardownTree(*r);
    scene.reset();
    hierarchyDirty_ = true;
}

// With 2, 2, 3 queued, the first 2 waits in `merged`, the second is built and completes both, and
// then 3 replaces it. Only neighbours merge: 2, 3, 2 builds three scenes. Requests made while a
// scene is being built or activated are handled by the same loop.
void Engine::switchScenes() {
    std::vector<std::shared_ptr<AsyncOperation>> merged;
    while (!loadRequests_.empty()) {
        auto op = loadRequests_.front();
        loadRequests_.erase(loadRequests_.begin());
        // The same scene asked for again right behind itself (a button pressed twice) is one
        // load: building it twice would only build and throw away a copy.
        if (!loadRequests_.empty() && loadRequests_.front()->buildIndex() == op->buildIndex()) {
            merged.push_back(std::move(op));
            continue;
        }
        switchTo(*op);
        for (auto& m : merged) m->markDone();
        merged.clear();
        // A scene that another request replaces in this frame still gets its first frame:
        // what survives it (a manager moved to the persistent scene on load) starts while the
        // objects it holds from its scene exist.
        if (!loadRequests_.empty()) runFirstFrames();
    }
}

// The old scene is gone before the new one is created. Systems hear sceneLoaded once the tree is
// built but before its behaviours get onLoad, and the operation is marked done last.
void Engine::switchTo(AsyncOperation& op) {
    auto& [name, builder] = sceneBuilders_.at(op.buildIndex());
    unloadScene(active_);
    active_ = std::make_unique<Scene>(*this, op.buildIndex(), name);
    // While this count is above zero, behaviourAttached does not load anything, so onLoad sees a
    // complete scene. It is a count and not a flag because a builder may call instantiate, which
    // raises it again.
    ++building_;
    try {
        builder(*active_);
    } catch (...) {
        // A builder that throws does not cancel the switch: the part already built stays and is
        // activated below.
        reportException(std::current_exception(), nullptr,
                        "building scene " + std::to_string(op.buildIndex()));
    }
    --building_;
    for (auto& s : systems_) s->sceneLoaded(*active_);
    // A snapshot: a root that moves itself to the persistent scene on load (a surviving
    // manager) must not make the walk skip the one after it.
    std::vector<Ref<GameObject>> roots;
    for (const auto& r : active_->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (r) activateTree(*r);
    ++sceneLoads_;
    op.markDone();
}

// ---- prefabs and objects --------------------------------------------------------------------

void Engine::registerPrefab(std::string name, PrefabBuilder builder) {
    prefabs_[std::move(name)] = std::move(builder);
}

// Without a parent the copy becomes a root of the active scene, or of the persistent one when no
// scene is loaded. The builder sees the plain name, "Coin", while activation callbacks see
// "Coin(Clone)". Inside another build the copy is left inactive, and the outer build activates it
// with its tree.
GameObject& Engine::instantiate(const std::string& prefab, GameObject* parent) {
    auto it = prefabs_.find(prefab);
    if (it == prefabs_.end())
        throw std::invalid_argument("no object template named '" + prefab + "'");
    ++building_;
    GameObject* root = nullptr;
    try {
        root = parent ? &parent->createChild(prefab)
                      : &(active_ ? *active_ : *persistent_).createRoot(prefab);
        it->second(*root);
    } catch (...) {
        // The count has to drop on this path too, or building() would stay true and later
        // behaviours would not load when attached.
        --building_;
        // A half-built copy must not stay behind to be activated with its scene later.
        if (root) removeNow(*root);
        throw;
    }
    --building_;
    root->setName(prefab + "(Clone)");
    if (!building()) activateTree(*root);
    return *root;
}

GameObject& Engine::createObject(std::string name) {
    return (active_ ? *active_ : *persistent_).createRoot(std::move(name));
}

// The flag makes repeated requests harmless, hides the object from active-only searches and keeps
// its behaviours from getting a first frame before processDestroys removes it.
void Engine::destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyObjects_.emplace_back(object);
}

// There is no flag here, so one behaviour can be queued twice; the second reference is empty by
// the time processDestroys reaches it.
void Engine::destroy(Behaviour& behaviour) {
    destroyBehaviours_.emplace_back(behaviour);
}

// Visits the active scene before the persistent one, so a search that takes the first match
// prefers the active scene.
void Engine::forEachRoot(const std::function<void(GameObject&)>& fn) const {
    for (const Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        for (std::size_t i = 0; i < s->roots_.size(); ++i) fn(*s->roots_[i]);
    }
}

namespace {

// Depth-first search, parent before children. Unless inactive objects are included, an inactive or
// destroy-requested object hides its whole subtree.
GameObject* findIn(GameObject& g, const std::function<bool(GameObject&)>& match,
                   bool includeInactive) {
    if (!includeInactive && (!g.activeInHierarchy() || g.destroyRequested())) return nullptr;
    if (match(g)) return &g;
    for (std::size_t i = 0; i < g.childCount(); ++i)
        if (GameObject* r = findIn(g.child(i), match, includeInactive)) return r;
    return nullptr;
}

}  // namespace

GameObject* Engine::find(std::string_view name) const {
    GameObject* out = nullptr;
    forEachRoot([&](GameObject& r) {
        // forEachRoot cannot stop early, so this test skips the remaining roots once there is a
        // match.
        if (!out)
            out = findIn(
                r, [&](GameObject& g) { return g.name() == name; }, false);
    });
    return out;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* out = nullptr;
    forEachRoot([&](GameObject& r) {
        if (!out)
            out = findIn(
                r, [&](GameObject& g) { return g.tag() == tag; }, false);
    });
    return out;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachRoot([&](GameObject& r) {
        findIn(
            r,
            [&](GameObject& g) {
                if (g.tag() == tag) out.push_back(&g);
                // Never reporting a match keeps findIn walking, so every visible object is tested.
                return false;
            },
            false);
    });
    return out;
}

// "A/B/C" splits into head "A" and rest "B/C"; without a slash the rest is empty and the head
// itself is the answer. If one A has no such descendant, the search goes on to the next A.
GameObject* Engine::findPath(std::string_view path, bool includeInactive) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    GameObject* out = nullptr;
    forEachRoot([&](GameObject& r) {
        if (out) return;
        // The return value is ignored because it would be the head object; the wanted descendant
        // is stored in `out`.
        findIn(
            r,
            [&](GameObject& g) {
                if (g.name() != head) return false;
                GameObject* hit = rest.empty() ? &g : g.findPath(rest);
                if (hit && (includeInactive || hit->activeInHierarchy())) out = hit;
                return out != nullptr;
            },
            includeInactive);
    });
    return out;
}

// ---- lifecycle ------------------------------------------------------------------------------

void Engine::behaviourAttached(Behaviour& b) {
    hierarchyDirty_ = true;
    // During a build the later activateTree does this, and on an inactive object it waits until
    // the object is activated.
    if (!building() && b.gameObject_->activeInHierarchy_) loadAndActivate(b);
}

// onLoad runs once, on the first pass with the object active, even for a disabled behaviour. Each
// flag is set before its callback so that a nested call does not repeat it. The object's state is
// tested again after onLoad, which may have switched it off.
void Engine::loadAndActivate(Behaviour& b) {
    GameObject& g = *b.gameObject_;
    if (!g.activeInHierarchy_) return;
    if (!b.loaded_) {
        b.loaded_ = true;
        guard(&b, "onLoad", [&] { b.onLoad(); });
    }
    if (b.enabled_ && !b.active_ && g.activeInHierarchy_) {
        b.active_ = true;
        guard(&b, "onActivate", [&] { b.onActivate(); });
        if (!b.started_) addPending(b);
    }
}

// Leaves live_ and the call lists alone; runCallList skips behaviours that are not active and
// enabled, so switching one off needs no rebuild.
void Engine::deactivateBehaviour(Behaviour& b) {
    if (!b.active_) return;
    b.active_ = false;
    guard(&b, "onDeactivate", [&] { b.onDeactivate(); });
}

// An object's own behaviours activate before its children. Callbacks may switch the object off or
// add components, hence the repeated test and the walk by index.
void Engine::activateTree(GameObject& g) {
    if (!g.activeInHierarchy_) return;
    for (std::size_t i = 0; i < g.components_.size(); ++i) {
        if (!g.activeInHierarchy_) return;
        loadAndActivate(*g.components_[i]);
    }
    for (std::size_t i = 0; i < g.children_.size(); ++i) activateTree(*g.children_[i]);
}

// Two passes: the whole tree is marked inactive before the first onDeactivate runs, so no callback
// sees a half-deactivated tree.
void Engine::deactivateTree(GameObject& root) {
    forEachInTree(root, [](GameObject& g) { g.setActiveInHierarchy(false); });
    forEachInTree(root, [this](GameObject& g) {
        for (std::size_t i = 0; i < g.components_.size(); ++i) {
            Behaviour& b = *g.components_[i];
            deactivateBehaviour(b);
            routines_.stopAll(b);
        }
    });
}

// The order is onDeactivate, routines, onDestroy, lists. onDestroy is paired with onLoad, so a
// behaviour that never loaded gets neither. The lists come last to catch entries made during the
// callbacks; the caller frees the behaviour afterwards and no raw pointer may remain.
void Engine::teardownBehaviour(Behaviour& b) {
    deactivateBehaviour(b);
    routines_.stopAll(b);
    routines_.forgetOwner(b);
    if (b.loaded_) guard(&b, "onDestroy", [&] { b.onDestroy(); });
    removeFromLists(b);
}

// Deactivates the whole tree before the first onDestroy. It frees nothing: the caller removes the
// tree from its owner.
void Engine::teardownTree(GameObject& root) {
    if (root.activeInHierarchy_) deactivateTree(root);
    forEachInTree(root, [this](GameObject& g) {
        g.destroyRequested_ = true;
        for (std::size_t i = 0; i < g.components_.size(); ++i) teardownBehaviour(*g.components_[i]);
    });
}

void Engine::addPending(Behaviour& b) {
    // An index of -1 means not queued, so a behaviour switched off and on again before its first
    // frame is queued once.
    if (b.pendingIndex_ >= 0) return;
    b.pendingIndex_ = static_cast<long>(pending_.size());
    pending_.push_back(&b);
}

// Slots are nulled and not erased, so loops walking these vectors by index keep their place. The
// pointer is compared first because an index may be out of date.
void Engine::removeFromLists(Behaviour& b) {
    if (b.pendingIndex_ >= 0 && static_cast<std::size_t>(b.pendingIndex_) < pending_.size() &&
        pending_[b.pendingIndex_] == &b)
        pending_[b.pendingIndex_] = nullptr;
    if (b.liveIndex_ >= 0 && static_cast<std::size_t>(b.liveIndex_) < live_.size() &&
        live_[b.liveIndex_] == &b)
        live_[b.liveIndex_] = nullptr;
    for (int l = 0; l < kCallLists; ++l) {
        const long i = b.callIndex_[l];
        if (i >= 0 && static_cast<std::size_t>(i) < calls_[l].size() && calls_[l][i] == &b)
            calls_[l][i] = nullptr;
        b.callIndex_[l] = -1;
    }
    b.pendingIndex_ = -1;
    b.liveIndex_ = -1;
}

// Numbers objects parent first and gives each component a key: component 2 of object 3 gets 3 *
// 256 + 2 = 770. Keys follow the hierarchy as long as an object has at most 256 components.
void Engine::refreshOrder() {
    if (!hierarchyDirty_) return;
    hierarchyDirty_ = false;
    long order = 0;
    forEachRoot([&](GameObject& r) {
        forEachInTree(r, [&](GameObject& g) {
            g.hierarchyOrder_ = order++;
            for (std::size_t i = 0; i < g.components_.size(); ++i)
                g.components_[i]->sortKey_ = g.hierarchyOrder_ * 256 + static_cast<long>(i);
        });
    });
}

namespace {

// Has to run after a sort by sortKey_: being stable, it keeps hierarchy order among behaviours
// with equal execution order.
void sortByOrder(std::vector<Behaviour*>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Behaviour* a, const Behaviour* b) {
        const int oa = a->executionOrder(), ob = b->executionOrder();
        if (oa != ob) return oa < ob;
        return false;
    });
}

}  // namespace

// ---- the frame loop -------------------------------------------------------------------------

void Engine::frame(double realSeconds) {
    // The order matters. Main-thread tasks run before the scene switch, so a load they ask for
    // happens in this frame, while one asked for in everyFrame waits for the next. First frames
    // come before the repeating callbacks. Destroys come after rendering, so an object destroyed
    // during the frame is still there to be drawn.
    time_.beginFrame(realSeconds);
    drainMainThread();
    switchScenes();
    runFirstFrames();
    runPhysics();
    for (auto& s : systems_) s->processInput();
    runEveryFrame();
    routines_.runFrame();
    runAfterEveryFrame();
    for (auto& s : systems_) s->render();
    processDestroys();
    // Left to the end of the frame, when no call list is being walked.
    if (callsDirty_) rebuildCallLists();
}

void Engine::drainMainThread() {
    for (auto& task : mainThread_.take()) guard(nullptr, "main-thread task", task);
}

void Engine::runFirstFrames() {
    // onFirstFrame may create more behaviours. They land in the emptied pending_, and the outer
    // loop starts them in this same frame.
    while (!pending_.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(pending_);
        std::erase(batch, nullptr);
        for (Behaviour* b : batch) b->pendingIndex_ = -1;
        refreshOrder();
        std::stable_sort(batch.begin(), batch.end(), [](const Behaviour* a, const Behaviour* b) {
            return a->sortKey_ < b->sortKey_;
        });
        sortByOrder(batch);
        for (Behaviour* b : batch) {
            // Inactive ones come back through activation; destroyed ones never start.
            if (b->started_ || !b->isActiveAndEnabled() || b->gameObject_->destroyRequested_)
                continue;
            b->started_ = true;
            // Entered in live_ before the callback, with its index set, so that a teardown can
            // find the slot.
            b->liveIndex_ = static_cast<long>(live_.size());
            live_.push_back(b);
            liveDirty_ = true;
            guard(b, "onFirstFrame", [b] { b->onFirstFrame(); });
        }
    }
    // New behaviours were appended at the end, so live_ is sorted again as a whole; a frame in
    // which none started skips this.
    if (!liveDirty_) return;
    liveDirty_ = false;
    std::erase(live_, nullptr);
    refreshOrder();
    std::stable_sort(live_.begin(), live_.end(), [](const Behaviour* a, const Behaviour* b) {
        return a->sortKey_ < b->sortKey_;
    });
    sortByOrder(live_);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = static_cast<long>(i);
    rebuildCallLists();
}

// Filtering live_ keeps its order, so the call lists need no sort of their own. It refills the
// vectors that runCallList walks and must not be called from inside that walk.
void Engine::rebuildCallLists() {
    callsDirty_ = false;
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = static_cast<long>(i);
    // The entries must stand in the order of the CallList enum, whose values index this array.
    bool Behaviour::*wants[kCallLists] = {&Behaviour::wantsEveryFrame_,
                                          &Behaviour::wantsAfterEveryFrame_,
                                          &Behaviour::wantsPhysicsStep_};
    for (int l = 0; l < kCallLists; ++l) {
        calls_[l].clear();
        for (Behaviour* b : live_) {
            b->callIndex_[l] = -1;
            if (!(b->*wants[l])) continue;
            b->callIndex_[l] = static_cast<long>(calls_[l].size());
            calls_[l].push_back(b);
        }
    }
}

// Each call has its own step and its own catch, so one failing behaviour does not keep the rest
// from running. A slot that drops out is nulled and the list is rebuilt at the end of the frame.
template <class F>
void Engine::runCallList(CallList list, const char* where, bool Behaviour::*wants, F&& call) {
    auto& items = calls_[list];
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = items[i];
        if (!b || !b->activeAndEnabled_) continue;
        StepScope::Entry step(steps_);
        try {
            call(b);
        } catch (...) {
            reportException(std::current_exception(), b, where);
        }
        // The default callback clears the flag: nothing to call there again.
        if (!(b->*wants) && items[i] == b) [[unlikely]] {
            items[i] = nullptr;
            b->callIndex_[list] = -1;
            callsDirty_ = true;
        }
    }
}

// Runs as many fixed steps as the elapsed time holds: with a step of 0.02 and a frame of 0.05 it
// runs two and carries 0.01 over. A step of zero or less runs none, as the loop would otherwise
// never end. Within a step, behaviours come first, then systems, then routines.
void Engine::runPhysics() {
    const double step = time_.fixedDeltaTime();
    physicsAccumulator_ += time_.deltaTime();
    while (step > 0.0 && physicsAccumulator_ + kStepEpsilon >= step) {
        physicsAccumulator_ -= step;
        time_.beginPhysicsStep();
        runCallList(kPhysicsStep, "everyPhysicsStep", &Behaviour::wantsPhysicsStep_,
                    [](Behaviour* b) { b->everyPhysicsStep(); });
        for (auto& s : systems_) s->physicsStep(step);
        routines_.runPhysicsStep();
        time_.endPhysicsStep();
    }
}

void Engine::runEveryFrame() {
    runCallList(kEveryFrame, "everyFrame", &Behaviour::wantsEveryFrame_,
                [](Behaviour* b) { b->everyFrame(); });
}

void Engine::runAfterEveryFrame() {
    runCallList(kAfterEveryFrame, "afterEveryFrame", &Behaviour::wantsAfterEveryFrame_,
                [](Behaviour* b) { b->afterEveryFrame(); });
}

// Teardown comes before detaching, so onDestroy can still reach the parent and scene. Callers
// should treat the object as gone afterwards.
void Engine::removeNow(GameObject& g) {
    teardownTree(g);
    if (GameObject* p = g.parent()) {
        p->detachChild(g);
    } else if (g.scene()) {
        g.scene()->releaseRoot(g);
    }
    hierarchyDirty_ = true;
}

// onDestroy may ask for more destroys, so each list is moved out before it is walked and the loop
// repeats until both stay empty. When a parent and its child are both queued, removing the parent
// leaves the child's reference empty.
void Engine::processDestroys() {
    while (!destroyObjects_.empty() || !destroyBehaviours_.empty()) {
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            if (GameObject* g = ref.get()) removeNow(*g);
        }
        auto behaviours = std::move(destroyBehaviours_);
        destroyBehaviours_.clear();
        for (auto& ref : behaviours) {
            Behaviour* b = ref.get();
            if (!b) continue;
            teardownBehaviour(*b);
            auto& list = b->gameObject_->components_;
            // This frees the behaviour, which is why its component list was fetched beforehand.
            std::erase_if(list, [b](const std::unique_ptr<Behaviour>& c) { return c.get() == b; });
        }
        hierarchyDirty_ = true;
    }
}

// ---- quitting and errors --------------------------------------------------------------------

void Engine::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    // Collected first and called afterwards, because the callbacks may change the tree being
    // walked.
    std::vector<Behaviour*> all;
    forEachRoot([&](GameObject& r) {
        forEachInTree(r, [&](GameObject& g) {
            if (!g.activeInHierarchy()) return;
            for (auto& c : g.components_)
                if (c->enabled()) all.push_back(c.get());
        });
    });
    for (Behaviour* b : all) guard(b, "onAppQuit", [b] { b->onAppQuit(); });
}

// Scenes are unloaded while the systems still exist, since unloadScene notifies them and onDestroy
// may use them. Systems then stop and are destroyed in reverse order of being added, so a later
// one can still rely on an earlier one.
void Engine::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    loadRequests_.clear();
    unloadScene(active_);
    unloadScene(persistent_);
    routines_.clear();
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) (*it)->shutdown();
    // Tasks still queued are taken out and dropped without being run.
    mainThread_.take();
    while (!systems_.empty()) systems_.pop_back();
    systemsByType_.clear();
}

// Rethrowing is the way to read the message from an exception_ptr. The line reads like "bad value
// (in Door.onLoad of 'Gate')", or "bad value (in main-thread task)" without an owner.
void Engine::reportException(std::exception_ptr error, const Behaviour* owner,
                             const std::string& where) {
    std::string what;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    std::string line = what;
    if (owner) {
        line +=
            " (in " + owner->typeName() + "." + where + " of '" + owner->gameObject().name() + "')";
    } else {
        line += " (in " + where + ")";
    }
    log_.error(line);
    if (crashReporter_) {
        // This runs inside the catch blocks of guard and runCallList, so a throwing reporter must
        // not escape into the frame loop.
        try {
            crashReporter_(line);
        } catch (...) {
            log_.error("crash reporter failed");
        }
    }
}

// Each handler has its own guard, so one that throws does not keep the event from the next. The
// size is read again on each pass because a handler may add components.
void Engine::deliverTriggerEnter(GameObject& target, Collider& other) {
    for (std::size_t i = 0; i < target.components_.size(); ++i) {
        Behaviour* b = target.components_[i].get();
        if (b->isActiveAndEnabled()) guard(b, "onTriggerEnter", [&] { b->onTriggerEnter(other); });
    }
}

// Activity is tested at delivery, so a behaviour switched off since the enter call gets no exit
// call.
void Engine::deliverTriggerExit(GameObject& target, Collider& other) {
    for (std::size_t i = 0; i < target.components_.size(); ++i) {
        Behaviour* b = target.components_[i].get();
        if (b->isActiveAndEnabled()) guard(b, "onTriggerExit", [&] { b->onTriggerExit(other); });
    }
}

// Every active behaviour on the target gets the event; the first one does not consume it.
void Engine::deliverPointerDrag(GameObject& target, const PointerEvent& event) {
    for (std::size_t i = 0; i < target.components_.size(); ++i) {
        Behaviour* b = target.components_[i].get();
        if (b->isActiveAndEnabled()) guard(b, "onPointerDrag", [&] { b->onPointerDrag(event); });
    }
}

}  // namespace bl
