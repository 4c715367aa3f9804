#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace bl {

class Engine;
class Scene;

// An object in a scene: name, tag, layer, active flag, transform, children and behaviours.
// A scene owns its root objects; a parent owns its children.
class GameObject : public Object {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return *engine_; }
    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs load and activation callbacks of the subtree inside this call;
    // deactivating runs deactivation callbacks and stops the routines of everything now inactive.
    void setActive(bool active);
    bool destroyRequested() const { return destroyRequested_; }

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    // Checked: an index outside the children raises an error.
    GameObject& child(std::size_t index) const;
    // Direct child by name, active or not; nullptr when there is none.
    GameObject* findChild(std::string_view name) const;
    // A path of child names "A/B/C" below this object.
    GameObject* findPath(std::string_view path) const;
    GameObject& createChild(std::string name);
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t siblingIndex() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& c : children_)
            if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  private:
    friend class Engine;
    friend class Scene;

    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& c : children_) c->collect<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Behaviour> behaviour);
    std::unique_ptr<GameObject> detachChild(GameObject& child);
    void setSceneRecursive(Scene* scene);
    void refreshHierarchyActive(bool parentActive);
    void setActiveInHierarchy(bool active);
    // Tells the transform whether it has a parent and children.
    void syncLinks();

    Engine* engine_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    long hierarchyOrder_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace bl
