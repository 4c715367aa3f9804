#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/render/Texture.h"

namespace bl {

// The looks the garage's customization screens offer: paint colours, procedural flags, steering
// wheels and rims, and the synthesized horns. Each item is made once per process and shared.
class ShopItems {
  public:
    using Textures = std::vector<std::shared_ptr<Texture>>;

    static constexpr int kPaints = 8, kFlags = 6, kHorns = 5, kSteering = 6, kRims = 6;

    // The first `count` items of each set (a set holds at least 7).
    static std::vector<glm::vec4> paints(int count = kPaints);
    static Textures flags(int count = kFlags);
    static Textures steering(int count = kSteering);
    static Textures rims(int count = kRims);
    static std::vector<std::shared_ptr<AudioClip>> horns(int count = kHorns);
    // A flat swatch of a colour, for screens that show a colour as an image.
    static std::shared_ptr<Texture> swatch(const glm::vec4& colour);
};

}  // namespace bl
