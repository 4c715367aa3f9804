#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace bl {

class Engine;
class GameObject;
struct LevelData;

// What a zone behaviour sees while a level is built: the engine, the level root, its spec, and
// the objects the level made by the names the file gave them (zones, traffic sets, props).
class LevelBuildContext {
  public:
    LevelBuildContext(Engine& engine, GameObject& root, const LevelData& spec)
        : engine_(&engine), root_(&root), spec_(&spec) {}

    Engine& engine() const { return *engine_; }
    GameObject& root() const { return *root_; }
    const LevelData& spec() const { return *spec_; }

    void remember(GameObject& object);
    // The object the level made under that name; raises std::out_of_range naming it when none.
    GameObject& object(std::string_view name) const;
    // A list of names from the file ("traffics": [...]) as references, in the file's order.
    std::vector<Ref<GameObject>> objects(const nlohmann::json& names) const;

  private:
    Engine* engine_;
    GameObject* root_;
    const LevelData* spec_;
    std::map<std::string, Ref<GameObject>, std::less<>> named_;
};

}  // namespace bl
