/*
 * Paints the round minimap from the navigation's latest reading, back to front: map, markers,
 * player arrow. Positions are in minimap units; onScreen() turns them into pixels with y flipped,
 * and mapUv() turns the same units into texture coordinates. paint() checks the navigation, its
 * reading and its profile once, and the private painters rely on that.
 */
#include "platform/minimap/MinimapDisplay.h"

#include <cmath>

#include "platform/minimap/MinimapNavigation.h"

namespace bl {

namespace {

constexpr float kTau = 6.2831853f;

// Minimap units (y north) to window pixels (y down).
glm::vec2 onScreen(glm::vec2 c, float radius, glm::vec2 offset) {
    return {c.x + offset.x * radius, c.y - offset.y * radius};
}

// Draws a notched arrowhead as two triangles that share the edge from tip to notch, because the
// outline is concave at the back. `dir` must have unit length, or the arrow changes size.
void arrow(OverlayList& list, glm::vec2 at, glm::vec2 dir, float size, const glm::vec4& color) {
    const glm::vec2 side{-dir.y, dir.x};
    const glm::vec2 tip = at + dir * size;
    const glm::vec2 left = at - dir * (size * 0.6f) + side * (size * 0.6f);
    const glm::vec2 right = at - dir * (size * 0.6f) - side * (size * 0.6f);
    const glm::vec2 notch = at - dir * (size * 0.25f);
    list.addTriangle(nullptr, {tip, {}, color}, {left, {}, color}, {notch, {}, color});
    list.addTriangle(nullptr, {tip, {}, color}, {notch, {}, color}, {right, {}, color});
}

void disc(OverlayList& list, glm::vec2 at, float radius, const glm::vec4& color) {
    constexpr int kSides = 12;
    for (int i = 0; i < kSides; ++i) {
        const float a0 = kTau * i / kSides, a1 = kTau * (i + 1) / kSides;
        list.addTriangle(nullptr, {at, {}, color},
                         {at + radius * glm::vec2(std::cos(a0), std::sin(a0)), {}, color},
                         {at + radius * glm::vec2(std::cos(a1), std::sin(a1)), {}, color});
    }
}

}  // namespace

glm::vec2 MinimapDisplay::mapUv(const MapProfile& profile, const MinimapReading& reading,
                                const glm::vec2& offset) {
    // An image covers the whole world bounds, so the offset becomes a world point first: with
    // radius 60, offset (0.5, 0) lies 30 units east of the reading's centre.
    if (!profile.liveRender()) return profile.imageUv(reading.center + offset * profile.viewRadius);
    // The render target's rows start at the bottom (south), and it spans exactly the view.
    return {0.5f + 0.5f * offset.x, 0.5f + 0.5f * offset.y};
}

void MinimapDisplay::paintMap(UiPaint& p, glm::vec2 c, float radius) const {
    const MinimapNavigation& nav = *navigation;
    const MapProfile& profile = *nav.mapProfile;
    const glm::vec4 color = this->color() * p.tint;
    // The map is a fan of triangles around this middle point. Each rim direction yields both the
    // pixel and the texture coordinate, so the circle cuts the map without distorting it.
    const glm::vec2 middle = mapUv(profile, nav.reading(), {0.0f, 0.0f});
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = kTau * i / kSegments, a1 = kTau * (i + 1) / kSegments;
        const glm::vec2 o0{std::cos(a0), std::sin(a0)}, o1{std::cos(a1), std::sin(a1)};
        // o1 comes before o0 because onScreen() flips y; this gives the triangles the same winding
        // on screen as those of disc().
        p.list.addTriangle(nav.mapTexture(), {c, middle, color},
                           {onScreen(c, radius, o1), mapUv(profile, nav.reading(), o1), color},
                           {onScreen(c, radius, o0), mapUv(profile, nav.reading(), o0), color});
    }
}

void MinimapDisplay::paintMarkers(UiPaint& p, glm::vec2 c, float radius) const {
    const float size = radius * 0.07f;
    for (const MinimapMarker& m : navigation->reading().markers) {
        const glm::vec2 at = onScreen(c, radius, m.offset);
        if (m.onEdge) {
            // The offset of an edge marker points from the centre towards its target; y is negated
            // to match the screen.
            const glm::vec2 out = glm::normalize(glm::vec2(m.offset.x, -m.offset.y));
            // The larger shape goes first, so its rim stays visible as an outline around the
            // coloured one.
            arrow(p.list, at, out, size * 1.6f, outlineColor);
            arrow(p.list, at, out, size * 1.2f, m.color);
        } else {
            disc(p.list, at, size * 1.3f, outlineColor);
            disc(p.list, at, size, m.color);
        }
    }
}

void MinimapDisplay::paintPlayer(UiPaint& p, glm::vec2 c, float radius) const {
    const MinimapReading& r = navigation->reading();
    const float h = glm::radians(r.heading);
    // Heading 0 gives (0, -1), up the screen, and 90 gives (1, 0), to the right.
    const glm::vec2 dir{std::sin(h), -std::cos(h)};  // screen y is down, north is up
    const glm::vec2 at = onScreen(c, radius, r.player);
    arrow(p.list, at, dir, radius * 0.13f, outlineColor);
    arrow(p.list, at, dir, radius * 0.1f, playerColor * p.tint);
}

void MinimapDisplay::paint(UiPaint& p) const {
    if (!navigation || !navigation->reading().ready || !navigation->mapProfile) return;
    const glm::vec2 c = p.rect.center();
    // The shorter side sets the radius, so the circle fits a rectangle that is not square.
    const float radius = 0.5f * std::min(p.rect.size().x, p.rect.size().y);
    // Without a texture only the map itself is skipped; the player's arrow is still drawn.
    if (navigation->mapTexture()) paintMap(p, c, radius);
    if (!navigation->mapProfile->liveRender()) paintMarkers(p, c, radius);
    paintPlayer(p, c, radius);
}

}  // namespace bl
