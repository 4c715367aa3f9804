#include "platform/ui/Font.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace bl {

namespace {

constexpr int kAtlasWidth = 2048;
// The letters a typed name may hold: ASCII and Latin-1, Latin Extended-A (Central and Eastern
// European), Greek and Cyrillic.
struct Range {
    int first, count;
};
constexpr Range kRanges[] = {{32, 224}, {0x100, 128}, {0x370, 144}, {0x400, 96}};
constexpr int glyphCount() {
    int n = 0;
    for (const Range& r : kRanges) n += r.count;
    return n;
}
constexpr int kCount = glyphCount();
constexpr int kOversample = 2;
// Empty texels between glyphs: small text samples a mip level whose texels average 2^level
// atlas texels, so the gap must be that wide or neighbouring glyphs show as faint boxes.
constexpr int kPadding = 8;

// Packs the glyphs into the smallest atlas height that holds them.
bool pack(const std::vector<unsigned char>& ttf, std::vector<unsigned char>& coverage,
          std::vector<stbtt_packedchar>& packed, int& height) {
    for (height = 512; height <= kAtlasWidth; height *= 2) {
        coverage.assign(static_cast<std::size_t>(kAtlasWidth) * height, 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, height, 0, kPadding, nullptr))
            return false;
        stbtt_PackSetOversampling(&pack, kOversample, kOversample);
        std::vector<stbtt_pack_range> ranges;
        int at = 0;
        for (const Range& r : kRanges) {
            ranges.push_back(
                {Font::kBakeSize, r.first, nullptr, r.count, packed.data() + at, 0, 0});
            at += r.count;
        }
        const int ok = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges.data(),
                                            static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pack);
        if (ok) return true;
    }
    return false;
}

// The glyph's quad and texture box, pulled in by half a texel so bilinear filtering never reads
// past the glyph's own texels.
Font::Glyph glyphOf(const stbtt_packedchar& p, int height) {
    const glm::vec2 inv{1.0f / kAtlasWidth, 1.0f / static_cast<float>(height)};
    const float half = 0.5f;
    const float halfInBake = half / kOversample;
    return Font::Glyph{{p.xoff + halfInBake, p.yoff + halfInBake},
                       {p.xoff2 - halfInBake, p.yoff2 - halfInBake},
                       glm::vec2(p.x0 + half, p.y0 + half) * inv,
                       glm::vec2(p.x1 - half, p.y1 - half) * inv,
                       p.xadvance};
}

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
    std::vector<unsigned char> coverage;
    std::vector<stbtt_packedchar> packed(kCount);
    int height = 0;
    if (!pack(ttf, coverage, packed, height)) {
        error = "cannot bake font " + path;
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    // White glyphs whose alpha is the coverage, so text takes its colour from the vertex.
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    font->atlas_ = Texture::create("font:" + path, kAtlasWidth, height, std::move(rgba));
    font->atlas_->setWrap(Texture::Wrap::Clamp);
    std::size_t i = 0;
    for (const Range& r : kRanges)
        for (int k = 0; k < r.count; ++k)
            font->glyphs_[static_cast<std::uint32_t>(r.first + k)] = glyphOf(packed[i++], height);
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
