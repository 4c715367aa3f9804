#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/levels/PropData.h"

namespace bl {

class GameObject;
class LevelMeshes;

// The props a level or environment file may place by prefab name, built from simple generated
// solids. Solid props get a box collider the bus hits; painted ones ("paint", "checker") lie
// flat on the ground and have none.
class PropPrefabs {
  public:
    static const std::vector<std::string_view>& names();
    static bool has(std::string_view prefab);
    // A child of `parent` named after the prop, placed, turned and scaled as its file says.
    static GameObject& make(GameObject& parent, const PropData& prop, LevelMeshes& meshes);
};

}  // namespace bl
