#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace bl {

// Procedural, tiling textures of the garage hall, made once per process and shared.
class GarageTextures {
  public:
    // 2 x 2 concrete tiles with grout lines and a little grain.
    static std::shared_ptr<Texture> floorTiles();
    // Vertical ribbed sheet-metal panels.
    static std::shared_ptr<Texture> wallPanels();
};

}  // namespace bl
