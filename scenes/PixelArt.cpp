/*
 * Turns a colour function into a texture by calling it once for each pixel, row by row from the
 * top, and caches the result by name.
 */
#include "scenes/PixelArt.h"

#include <vector>

#include "platform/core/AssetCache.h"
#include "platform/render/Texture.h"

namespace bl {

std::shared_ptr<Texture> PixelArt::draw(const std::string& name, int width, int height,
                                        const Shader& shader) {
    // A name already in the cache returns its old picture whatever the size or shader, so
    // different pictures need different names.
    return AssetCache<Texture>::shared().get(name, [&] {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(width * height * 4));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Sampled at pixel centres: a width of 4 gives -0.75, -0.25, 0.25 and 0.75, even
                // about 0 and never quite 1.
                const float u = (x + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
                const float v = (y + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
                const Rgba c = shader(u, v);
                std::uint8_t* p = &px[static_cast<std::size_t>((y * width + x) * 4)];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        return Texture::create(name, width, height, std::move(px));
    });
}

}  // namespace bl
