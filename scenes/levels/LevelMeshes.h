#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace bl {

// The meshes and materials a level build uses. Meshes come from the process's asset cache by a
// name that stands for their content, so each is made once per run however many props, levels
// and scene loads draw it; materials are made once per build (scripts may change their copies).
class LevelMeshes {
  public:
    using MakeMesh = std::function<std::shared_ptr<Mesh>()>;

    std::shared_ptr<Mesh> mesh(const std::string& name, const MakeMesh& make);
    // A plain surface of that colour; the name tells the colour, so equal colours share one.
    std::shared_ptr<Material> material(const glm::vec3& rgb, float gloss = 0.15f);
    std::shared_ptr<Material> glowing(const glm::vec3& rgb);

  private:
    std::map<std::string, std::shared_ptr<Material>> materials_;
};

}  // namespace bl
