#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"

namespace bl {

class Engine;
class GameObject;
class LevelBuildContext;

// How each zone behaviour named in level files is put on its zone: name -> function that adds
// the script to the zone object and fills its fields from the file (object names resolved
// through the build context). The scene that builds levels registers its scripts here; a mode
// that brings new zones only adds entries (and its words to `ZoneKinds`).
class ZoneBehaviours : public EngineSystem {
  public:
    using Attach = std::function<void(GameObject& zone, const nlohmann::json& fields,
                                      LevelBuildContext& level)>;

    // The engine's registry, made on first use.
    static ZoneBehaviours& install(Engine& engine);

    // Replaces an earlier entry of that name.
    void add(std::string name, Attach attach);
    // nullptr when nothing is registered under that name.
    const Attach* find(std::string_view name) const;

  private:
    std::map<std::string, Attach, std::less<>> entries_;
};

}  // namespace bl
