/*
 * Creates, looks up, takes in and hands over the root objects of one scene. Ownership enters the
 * scene through adoptRoot and leaves it through releaseRoot, and both mark the engine's hierarchy
 * dirty. createRoot adopts the new object first and then works out its active state.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace bl {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(&engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::createRoot(std::string name) {
    auto object = std::make_unique<GameObject>(*engine_, std::move(name));
    // Taken before the move below: moving the unique_ptr leaves the object at the same address, so
    // the reference stays good.
    GameObject& ref = *object;
    adoptRoot(std::move(object));
    ref.refreshHierarchyActive(true);
    // While the engine is building, the object is returned without being activated here.
    if (!engine_->building()) engine_->activateTree(ref);
    return ref;
}

GameObject& Scene::root(std::size_t index) const {
    if (index >= roots_.size())
        throw std::out_of_range("root index " + std::to_string(index) + " out of range in scene " +
                                std::to_string(buildIndex_));
    return *roots_[index];
}

GameObject* Scene::findRoot(std::string_view name) const {
    for (const auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

void Scene::adoptRoot(std::unique_ptr<GameObject> root) {
    root->parent_ = nullptr;
    root->syncLinks();
    root->setSceneRecursive(this);
    roots_.push_back(std::move(root));
    engine_->markHierarchyDirty();
}

// Gives ownership to the caller, or null when the object is not a root of this scene. The pointer
// is moved out before the erase, so erasing destroys nothing and the other roots keep their order.
std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const std::unique_ptr<GameObject>& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    engine_->markHierarchyDirty();
    return out;
}

}  // namespace bl
