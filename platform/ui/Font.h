#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace bl {

// A TrueType font baked once into an atlas (Latin, Greek and Cyrillic letters at kBakeSize
// pixels) with stb_truetype; text at other sizes scales the same glyphs.
class Font {
  public:
    static constexpr float kBakeSize = 48.0f;

    struct Glyph {
        glm::vec2 offsetMin;  // from the pen on the baseline, at kBakeSize, y down
        glm::vec2 offsetMax;
        glm::vec2 uvMin;
        glm::vec2 uvMax;
        float advance;
    };

    static std::unique_ptr<Font> load(const std::string& path, std::string& error);

    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    // Unknown code points fall back to '?'.
    const Glyph& glyph(std::uint32_t codepoint) const;
    float ascent(float size) const { return ascent_ * size / kBakeSize; }
    float lineHeight(float size) const { return lineHeight_ * size / kBakeSize; }
    float measure(std::string_view utf8, float size) const;

    static std::vector<std::uint32_t> decodeUtf8(std::string_view text);

  private:
    Font() = default;

    std::shared_ptr<Texture> atlas_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
};

}  // namespace bl
