#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace bl {

// What a minimap shows and over which part of the world: a map image laid over the world
// bounds, or, without an image, a live top-down render of the layers in `layerMask`.
class MapProfile {
  public:
    std::string name;
    glm::vec2 worldMin{-100.0f};  // x, z
    glm::vec2 worldMax{100.0f};
    std::shared_ptr<Texture> mapImage;  // null: live render
    float viewRadius = 60.0f;           // metres from the minimap's centre to its rim
    std::uint32_t layerMask = 0xffffffffu;
    float cameraHeight = 150.0f;
    glm::vec4 background{0.16f, 0.2f, 0.16f, 1.0f};

    bool liveRender() const { return mapImage == nullptr; }
    // The map image's texture coordinates of a world point (rows from the top = north).
    glm::vec2 imageUv(const glm::vec2& worldXZ) const;
    // Where the minimap centres when it follows a point: as near it as keeps the view inside the
    // bounds (their centre when they are narrower than the view).
    glm::vec2 viewCenter(const glm::vec2& followXZ) const;
};

}  // namespace bl
