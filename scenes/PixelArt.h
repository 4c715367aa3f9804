#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace bl {

class Texture;

// Small pictures drawn in code, once per name and shared (the asset cache keeps them).
class PixelArt {
  public:
    struct Rgba {
        std::uint8_t r, g, b, a;
    };
    // Each pixel from its place in [-1, 1] on both axes (y down), whatever the aspect.
    using Shader = std::function<Rgba(float u, float v)>;

    static std::shared_ptr<Texture> draw(const std::string& name, int width, int height,
                                         const Shader& shader);
};

}  // namespace bl
