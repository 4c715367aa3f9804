/*
 * Looks up a mesh or material by a key and makes it only when the key is new. Meshes go through
 * the process-wide cache, while materials sit in this object's map, so two instances never share a
 * material.
 */
#include "scenes/levels/LevelMeshes.h"

#include <cstdio>

#include "platform/core/AssetCache.h"

namespace bl {

std::shared_ptr<Mesh> LevelMeshes::mesh(const std::string& name, const MakeMesh& make) {
    return AssetCache<Mesh>::shared().get("level_" + name, make);
}

std::shared_ptr<Material> LevelMeshes::material(const glm::vec3& rgb, float gloss) {
    char name[48];
    std::snprintf(name, sizeof name, "level_%.3f_%.3f_%.3f_%.2f", static_cast<double>(rgb.r),
                  static_cast<double>(rgb.g), static_cast<double>(rgb.b),
                  static_cast<double>(gloss));
    // The reference is to the map's own slot, so filling it below stores the material. Colours
    // equal to three decimals share it: 0.5001 and 0.5004 both give 0.500.
    auto& slot = materials_[name];
    if (!slot) {
        slot = std::make_shared<Material>(name);
        slot->setColor(glm::vec4(rgb, 1.0f));
        slot->setFloat("_Glossiness", gloss);
    }
    return slot;
}

std::shared_ptr<Material> LevelMeshes::glowing(const glm::vec3& rgb) {
    auto& slot =
        materials_["glow_" + std::to_string(rgb.r) + std::to_string(rgb.g) + std::to_string(rgb.b)];
    if (!slot) {
        slot = std::make_shared<Material>("level_glow");
        slot->setColor(glm::vec4(rgb, 1.0f));
        slot->enableKeyword("_EMISSION");
        slot->setColor("_EmissionColor", glm::vec4(rgb, 1.0f));
    }
    return slot;
}

}  // namespace bl
