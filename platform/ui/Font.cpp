#include "platform/ui/Font.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace bl {

namespace {

constexpr int kAtlasSize = 1024;
constexpr int kFirst = 32;
constexpr int kCount = 224;  // 32..255: ASCII and Latin-1

}  // namespace

std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open font " + path;
        return nullptr;
    }
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        error = "not a TrueType font: " + path;
        return nullptr;
    }
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    std::vector<stbtt_packedchar> packed(kCount);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
        error = "cannot bake font " + path;
        return nullptr;
    }
    stbtt_PackSetOversampling(&pack, 2, 2);
    const int ok =
        stbtt_PackFontRange(&pack, ttf.data(), 0, kBakeSize, kFirst, kCount, packed.data());
    stbtt_PackEnd(&pack);
    if (!ok) {
        error = "font atlas too small for " + path;
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    // White glyphs whose alpha is the coverage, so text takes its colour from the vertex.
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    font->atlas_ = Texture::create("font:" + path, kAtlasSize, kAtlasSize, std::move(rgba));
    font->atlas_->setWrap(Texture::Wrap::Clamp);
    for (int i = 0; i < kCount; ++i) {
        const stbtt_packedchar& p = packed[static_cast<std::size_t>(i)];
        const float inv = 1.0f / kAtlasSize;
        font->glyphs_[static_cast<std::uint32_t>(kFirst + i)] = Glyph{{p.xoff, p.yoff},
                                                                      {p.xoff2, p.yoff2},
                                                                      {p.x0 * inv, p.y0 * inv},
                                                                      {p.x1 * inv, p.y1 * inv},
                                                                      p.xadvance};
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;
    return font;
}

const Font::Glyph& Font::glyph(std::uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.at('?');
}

float Font::measure(std::string_view utf8, float size) const {
    float w = 0.0f;
    for (std::uint32_t c : decodeUtf8(utf8)) w += glyph(c).advance;
    return w * size / kBakeSize;
}

std::vector<std::uint32_t> Font::decodeUtf8(std::string_view s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        std::uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace bl
