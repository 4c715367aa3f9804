#pragma once

#include <memory>
#include <string>

namespace bl {

class Texture;

// The ground patches' textures ("grass", "gravel", "sand", "tiles"), made once per process.
class GroundTextures {
  public:
    static std::shared_ptr<Texture> get(const std::string& name);
};

}  // namespace bl
