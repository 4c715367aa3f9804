/*
 * Breaks a string into lines, picks a font size at which they fit, and emits one quad per glyph.
 * Painting asks layoutIn for a layout, which reuses the cached one while its inputs are unchanged
 * and otherwise has fitted search for a size by calling layoutAt repeatedly. Line breaks depend on
 * the size, so each size tried is wrapped and measured afresh.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/ui/Font.h"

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
        // Reading word by word collapses runs of spaces and drops leading ones, which happens only
        // when wrapping is on.
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            // A word wider than the limit still gets a line of its own, uncut, so the block can
            // end up wider than asked.
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && font.measure(candidate, size) > width) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // An empty paragraph adds an empty line here, which preserves blank lines in the text.
        out.push_back(line);
    }
    return out;
}

// Where a block of `size` starts inside `span` for alignment column or row 0, 1, 2.
float aligned(int index, float span, float size) {
    // An oversized block gets a negative start: 140 centred in 100 begins at -20 and overflows
    // both sides equally.
    return index == 0 ? 0.0f : index == 1 ? (span - size) * 0.5f : span - size;
}

constexpr float kSlack = 0.5f;  // pixels of rounding a fit forgives

}  // namespace

Text::Layout Text::layoutAt(const Font& font, const UiRect& rect, float size) const {
    Layout out;
    out.size = size;
    out.lines = lines(text_, font, size, wrap_ ? rect.size().x : 0.0f);
    // The alignment value counts through a 3x3 grid row by row: 5 is column 2, row 1, so right and
    // middle.
    const int col = static_cast<int>(align_) % 3;
    const int row = static_cast<int>(align_) / 3;
    float widest = 0.0f;
    for (const std::string& line : out.lines) widest = std::max(widest, font.measure(line, size));
    const glm::vec2 block{widest, font.lineHeight(size) * static_cast<float>(out.lines.size())};
    out.block.min = rect.min + glm::vec2(aligned(col, rect.size().x, block.x),
                                         aligned(row, rect.size().y, block.y));
    out.block.max = out.block.min + block;
    out.fits = block.x <= rect.size().x + kSlack && block.y <= rect.size().y + kSlack;
    return out;
}

Text::Layout Text::layoutIn(const Font& font, const UiRect& rect, float scale) const {
    Cached& c = cached_;
    // Every input that affects the layout must be compared here and stored below; one left out
    // would keep showing a stale layout. The font is compared by address.
    const bool same = c.font == &font && c.text == text_ && c.rect.min == rect.min &&
                      c.rect.max == rect.max && c.scale == scale && c.fontSize == fontSize_ &&
                      c.align == static_cast<int>(align_) && c.wrap == wrap_ &&
                      c.shrink == shrink_ && c.minFraction == minFraction_;
    if (!same)
        c = {&font,        text_,
             rect,         scale,
             fontSize_,    static_cast<int>(align_),
             wrap_,        shrink_,
             minFraction_, fitted(font, rect, scale)};
    return c.layout;
}

Text::Layout Text::fitted(const Font& font, const UiRect& rect, float scale) const {
    const float full = fontSize_ * scale;
    Layout best = layoutAt(font, rect, full);
    if (best.fits || !shrink_) return best;
    // Wrapping makes the fit step-wise, so search the largest size that fits.
    float lo = full * minFraction_, hi = full;
    Layout smallest = layoutAt(font, rect, lo);
    // Even the smallest allowed size overflows, so it is used as it is.
    if (!smallest.fits) return smallest;
    best = smallest;
    // Bisection in which lo always fits and best is the layout at lo. From 20 to 40 the gap halves
    // seven times, to about 0.16, before it drops under the quarter-pixel limit.
    for (int i = 0; i < 12 && hi - lo > 0.25f; ++i) {
        const float mid = (lo + hi) * 0.5f;
        Layout l = layoutAt(font, rect, mid);
        if (l.fits) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid;
        }
    }
    return best;
}

void Text::paint(UiPaint& p) const {
    if (text_.empty()) return;
    const Font* font = p.fonts.get(font_);
    if (!font) return;
    const Layout l = layoutIn(*font, p.rect, p.scale);
    const int col = static_cast<int>(align_) % 3;
    const float lineHeight = font->lineHeight(l.size);
    // Glyph offsets and advances are stored at the bake size, so text at 24 uses half of them.
    const float k = l.size / Font::kBakeSize;
    const glm::vec4 color = this->color() * p.tint;
    float y = l.block.min.y;
    for (const std::string& line : l.lines) {
        // Each line is aligned in the rectangle by its own width, while the block supplies only
        // the top of the first line.
        float x = p.rect.min.x + aligned(col, p.rect.size().x, font->measure(line, l.size));
        // Glyph offsets are relative to the baseline, which lies one ascent below the top of the
        // line.
        const float baseline = y + font->ascent(l.size);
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
