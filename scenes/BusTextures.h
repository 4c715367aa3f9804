#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "scenes/FlagDesign.h"

namespace bl {

// Procedural textures for the bus parts the customization shop changes: flags, wheel rims and
// steering wheels. Each is made once per process and shared, keyed by its name: a name stands
// for one look, so a new look needs a new name.
class BusTextures {
  public:
    // Three horizontal stripes.
    static std::shared_ptr<Texture> flag(const std::string& name,
                                         const std::array<glm::vec3, 3>& stripes);
    // Stripes, columns, crosses or stars, as the design lays them out.
    static std::shared_ptr<Texture> flag(const std::string& name, const FlagDesign& design);
    // A disc with `spokes` spokes over dark gaps, for the cylinder caps of the rims.
    static std::shared_ptr<Texture> rim(const std::string& name, const glm::vec3& metal,
                                        int spokes);
    // Rim, `spokes` spokes (2 to 4, hanging down from the hub) and hub; transparent between.
    static std::shared_ptr<Texture> steering(const std::string& name, const glm::vec3& grip,
                                             int spokes = 3);
    // Brown splashes, thickest at the bottom: the dirt detail of a bus that needs a wash.
    static std::shared_ptr<Texture> mud(const std::string& name);
};

}  // namespace bl
