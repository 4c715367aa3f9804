/*
 * Declares the scene as sole owner of its root objects, held in the order they were adopted.
 * Lookups hand out plain references and pointers, while ownership changes stay private to the
 * engine and the objects.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

class Engine;
class GameObject;

// A loaded scene: its build index and the root objects it owns.
class Scene {
  public:
    Scene(Engine& engine, int buildIndex, std::string name);
    // Defined in the source file, because destroying the unique_ptrs needs the complete GameObject
    // type.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    GameObject& createRoot(std::string name);
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const;
    // Returns the first root with that name, or null when none matches.
    GameObject* findRoot(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  private:
    friend class Engine;
    friend class GameObject;

    void adoptRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> releaseRoot(GameObject& root);

    Engine* engine_;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace bl
