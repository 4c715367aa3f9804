#include "platform/ui/Text.h"

#include <sstream>
#include <vector>

namespace bl {

namespace {

// Lines of the text: explicit newlines, and word wrap when a width is given.
std::vector<std::string> lines(const std::string& text, const Font& font, float size, float width) {
    std::vector<std::string> out;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        if (width <= 0.0f) {
            out.push_back(paragraph);
            continue;
        }
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && font.measure(candidate, size) > width) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace

void Text::paint(UiPaint& p) const {
    if (text_.empty()) return;
    const Font* font = p.fonts.get(font_);
    if (!font) return;
    const float size = fontSize_ * p.scale;
    const auto col = static_cast<int>(align_) % 3;
    const auto row = static_cast<int>(align_) / 3;
    const std::vector<std::string> ls = lines(text_, *font, size, wrap_ ? p.rect.size().x : 0.0f);
    const float lineHeight = font->lineHeight(size);
    const float block = lineHeight * static_cast<float>(ls.size());
    float y = p.rect.min.y + (row == 0   ? 0.0f
                              : row == 1 ? (p.rect.size().y - block) * 0.5f
                                         : p.rect.size().y - block);
    const float k = size / Font::kBakeSize;
    const glm::vec4 color = this->color() * p.tint;
    for (const std::string& line : ls) {
        const float w = font->measure(line, size);
        float x = p.rect.min.x + (col == 0   ? 0.0f
                                  : col == 1 ? (p.rect.size().x - w) * 0.5f
                                             : p.rect.size().x - w);
        const float baseline = y + font->ascent(size);
        for (std::uint32_t c : Font::decodeUtf8(line)) {
            const Font::Glyph& g = font->glyph(c);
            const glm::vec2 pen{x, baseline};
            p.list.addQuad(font->atlas(), pen + g.offsetMin * k, pen + g.offsetMax * k, g.uvMin,
                           g.uvMax, color);
            x += g.advance * k;
        }
        y += lineHeight;
    }
}

}  // namespace bl
