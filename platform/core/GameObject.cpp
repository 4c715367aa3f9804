/*
 * Builds and maintains the tree of game objects: ownership through unique_ptr lists, the parent
 * and child links, and the cached activeInHierarchy_ flag. Structure changes move ownership first,
 * then refresh the transform's link flags and mark the engine's hierarchy dirty, and only then
 * deal with activity. Cached flags are written from the top down before the engine is asked to
 * activate a subtree, and that request is skipped while the engine reports building().
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace bl {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {
    setInstanceId(engine.nextInstanceId());
}

GameObject::~GameObject() {
    // Children first, then behaviours, so nothing outlives the object it belongs to.
    children_.clear();
    components_.clear();
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    // A root has no parent to ask, so being in a scene stands in for an active parent.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    if (active) {
        // Under an inactive parent only the object's own flag changes; a later refresh from above
        // picks it up.
        if (!parentActive) return;
        refreshHierarchyActive(true);
        if (!engine_->building()) engine_->activateTree(*this);
    } else if (activeInHierarchy_) {
        engine_->deactivateTree(*this);
    }
}

// Each child is given its parent's fresh result, so one inactive object switches off everything
// below it while the children keep their own activeSelf_.
void GameObject::refreshHierarchyActive(bool parentActive) {
    setActiveInHierarchy(parentActive && activeSelf_);
    for (auto& c : children_) c->refreshHierarchyActive(activeInHierarchy_);
}

void GameObject::syncLinks() {
    transform_.hasParent_ = parent_ != nullptr;
    transform_.hasChildren_ = !children_.empty();
}

void GameObject::setActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    for (auto& c : components_) c->activeAndEnabled_ = active && c->enabled_;
}

GameObject& GameObject::child(std::size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range("child index " + std::to_string(index) + " out of range for '" +
                                name_ + "' (" + std::to_string(children_.size()) + " children)");
    return *children_[index];
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Walks one name per round: "A/B" looks up A here, then B under A. A missing name ends the walk
// with nullptr, and an empty path returns this object itself.
GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        at = at->findChild(head);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject& GameObject::createChild(std::string name) {
    auto object = std::make_unique<GameObject>(*engine_, std::move(name));
    GameObject& ref = *object;
    ref.parent_ = this;
    ref.scene_ = scene_;
    children_.push_back(std::move(object));
    ref.syncLinks();
    syncLinks();
    engine_->markHierarchyDirty();
    ref.refreshHierarchyActive(activeInHierarchy_);
    if (!engine_->building()) engine_->activateTree(ref);
    return ref;
}

std::size_t GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

// Hands ownership to the caller, who must keep the result or the child is deleted. Returns nullptr
// when the object is not a direct child. scene_ and the activity flags stay as they were.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::unique_ptr<GameObject>& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    out->syncLinks();
    syncLinks();
    engine_->markHierarchyDirty();
    return out;
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Walks up from the new parent; meeting this object would mean a cycle of owners, so it is
    // refused before anything changes.
    for (const GameObject* p = newParent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("cannot parent '" + name_ + "' under itself");
    // World values are read before detaching, while the old parent still counts.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy_;

    std::unique_ptr<GameObject> self =
        parent_ ? parent_->detachChild(*this) : scene_->releaseRoot(*this);
    if (newParent) {
        parent_ = newParent;
        setSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
        newParent->syncLinks();
        syncLinks();
    } else {
        scene_->adoptRoot(std::move(self));
    }
    engine_->markHierarchyDirty();
    if (worldPositionStays) {
        transform_.setPositionAndRotation(worldPos, worldRot);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5; a root divides by 1.
        const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1);
        transform_.setLocalScale(worldScale / parentScale);
    }
    transform_.markWorldDirty();

    // The engine is called only when the result flips; moving between two active parents triggers
    // neither branch.
    const bool nowActive = (newParent ? newParent->activeInHierarchy_ : true) && activeSelf_;
    if (wasActive && !nowActive) {
        engine_->deactivateTree(*this);
    } else if (!wasActive && nowActive) {
        refreshHierarchyActive(true);
        if (!engine_->building()) engine_->activateTree(*this);
    }
}

void GameObject::attach(std::unique_ptr<Behaviour> behaviour) {
    // Links and id are filled in before behaviourAttached, so the engine receives a behaviour that
    // already knows its object.
    behaviour->gameObject_ = this;
    behaviour->transform_ = &transform_;
    behaviour->engine_ = engine_;
    behaviour->activeAndEnabled_ = activeInHierarchy_ && behaviour->enabled_;
    behaviour->setInstanceId(engine_->nextInstanceId());
    Behaviour& ref = *behaviour;
    components_.push_back(std::move(behaviour));
    engine_->behaviourAttached(ref);
}

}  // namespace bl
