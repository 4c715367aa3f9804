/*
 * Draws the compass points that lie within the field of view around the current heading. paint()
 * takes them from marks() with a place from -1 to 1, scales that to pixels around the bar's centre
 * and has label() draw the glyphs. Nothing is drawn before the navigation has a ready reading;
 * without the font only the bar and its tick appear.
 */
#include "platform/minimap/CompassBar.h"

#include <cmath>

#include "platform/minimap/MinimapNavigation.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"

namespace bl {

namespace {

constexpr const char* kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// Degrees from a to b, in -180 .. 180.
float turn(float from, float to) {
    // fmod leaves a value within a full turn either way, so one correction is enough: from 350 to
    // 45 gives -305, then 55.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

void label(UiPaint& p, const Font& font, const std::string& text, glm::vec2 center, float size,
           const glm::vec4& color) {
    const float k = size / Font::kBakeSize;
    float x = center.x - 0.5f * font.measure(text, size);
    // Screen y grows downwards, so the baseline goes below the centre to make the text look
    // vertically centred.
    const float baseline = center.y + 0.35f * size;
    for (std::uint32_t c : Font::decodeUtf8(text)) {
        const Font::Glyph& g = font.glyph(c);
        const glm::vec2 pen{x, baseline};
        p.list.addQuad(font.atlas(), pen + g.offsetMin * k, pen + g.offsetMax * k, g.uvMin, g.uvMax,
                       color);
        x += g.advance * k;
    }
}

}  // namespace

std::vector<CompassBar::Mark> CompassBar::marks(float heading, float fieldOfView) {
    std::vector<Mark> out;
    const float half = 0.5f * fieldOfView;
    for (int i = 0; i < 8; ++i) {
        // Point i lies at 45 * i degrees. With heading 90 and a 150 degree view, NE is at -45 / 75
        // = -0.6, and N, 90 degrees away, is left out.
        const float d = turn(heading, 45.0f * static_cast<float>(i));
        if (std::abs(d) <= half) out.push_back({kPoints[i], d / half});
    }
    return out;
}

void CompassBar::paint(UiPaint& p) const {
    if (!navigation || !navigation->reading().ready) return;
    const glm::vec4 tint = p.tint;
    p.list.addRect(p.rect.min, p.rect.max, barColor * tint);
    const glm::vec2 c = p.rect.center();
    // Only 90% of the half width is used, which keeps the centre of an outermost label off the
    // bar's edge.
    const float halfWidth = 0.5f * p.rect.size().x * 0.9f;
    const float tick = std::max(2.0f, p.rect.size().y * 0.08f);
    p.list.addRect({c.x - tick * 0.5f, p.rect.min.y}, {c.x + tick * 0.5f, p.rect.min.y + tick * 2},
                   glm::vec4(1.0f, 0.85f, 0.2f, 1.0f) * tint);
    const Font* font = p.fonts.get("DejaVuSans-Bold");
    if (!font) return;
    const float size = p.rect.size().y * 0.6f;
    for (const Mark& m : marks(navigation->reading().heading, fieldOfView)) {
        const bool main = m.label.size() == 1;
        const glm::vec4 color = main ? glm::vec4(1.0f) : glm::vec4(0.7f, 0.75f, 0.8f, 1.0f);
        label(p, *font, m.label, {c.x + m.x * halfWidth, c.y}, main ? size : size * 0.75f,
              color * tint);
    }
}

}  // namespace bl
