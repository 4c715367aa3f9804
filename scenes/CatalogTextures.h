#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/Texture.h"

namespace bl {

// Pictures of the catalogue's own kinds, made once per process: pleated curtains and stickers.
class CatalogTextures {
  public:
    static constexpr int kStickers = 7;

    static std::shared_ptr<Texture> curtain(int index, const glm::vec3& cloth);
    // Sticker 0 to 6: a star, a ring, a chevron, dots, a checker, a lightning bolt, a wave.
    static std::shared_ptr<Texture> sticker(int index);
};

}  // namespace bl
