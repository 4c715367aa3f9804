/*
 * Finds where a box of a fixed design size fits best among rectangles it must not cover. The
 * blockers, grown by the margin, supply candidate edges; each pair of x edges and pair of y edges
 * forms an area, and those free of blockers are fitted and compared. The winner is cached by
 * object size, so the search runs again only when a different size is asked for.
 */
#include "platform/ui/SafeArea.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bl {

namespace {

bool overlaps(const UiRect& a, const UiRect& b) {
    // Strict comparisons let rectangles share an edge without overlapping. Candidate areas depend
    // on this, since their sides often lie exactly on a blocker's edge.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

UiRect grown(const UiRect& r, float by) {
    return {r.min - glm::vec2(by), r.max + glm::vec2(by)};
}

// Candidate edges along one axis: the parent's (inset) and every blocker's, inside the parent.
std::vector<float> edges(float lo, float hi, const std::vector<UiRect>& blocks, int axis) {
    std::vector<float> out{lo, hi};
    for (const UiRect& b : blocks)
        for (float v : {b.min[axis], b.max[axis]})
            if (v > lo && v < hi) out.push_back(v);
    std::sort(out.begin(), out.end());
    // With duplicates gone, any two different indices span a positive length, so no candidate area
    // is empty.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

float distanceSquared(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return glm::dot(d, d);
}

bool clear(const UiRect& area, const std::vector<UiRect>& blocks) {
    return std::none_of(blocks.begin(), blocks.end(),
                        [&](const UiRect& b) { return overlaps(area, b); });
}

bool better(const SafeArea::Placement& a, const SafeArea::Placement& b, glm::vec2 middle) {
    constexpr float kSameScale = 1e-4f;
    // Scales this close count as equal, so rounding noise cannot beat a box that lies nearer the
    // middle.
    if (std::abs(a.scale - b.scale) > kSameScale) return a.scale > b.scale;
    return distanceSquared(a.centre, middle) < distanceSquared(b.centre, middle);
}

}  // namespace

SafeArea::SafeArea(glm::vec2 designSize, KeepOut keepOut, float margin, bool fill)
    : designSize_(designSize), keepOut_(std::move(keepOut)), margin_(margin), fill_(fill) {}

std::vector<UiRect> SafeArea::keepOut(glm::vec2 size) const {
    return keepOut_ ? keepOut_(size) : std::vector<UiRect>{};
}

SafeArea::Placement SafeArea::fit(const UiRect& area, glm::vec2 middle) const {
    const glm::vec2 room = area.size() / glm::max(designSize_, glm::vec2(1.0f));
    // Never enlarges. A 1000x600 design in a 500x600 area has room 0.5 by 1, so the scale is 0.5
    // and the box covers 500x300.
    const float scale = std::min({1.0f, room.x, room.y});
    // The box as near the middle as the area lets it be.
    const glm::vec2 half = designSize_ * scale * 0.5f;
    return {area, glm::clamp(middle, area.min + half, area.max - half), designSize_, scale};
}

SafeArea::Placement SafeArea::place(glm::vec2 parentSize) const {
    std::vector<UiRect> blocks;
    for (const UiRect& r : keepOut(parentSize)) blocks.push_back(grown(r, margin_));
    const UiRect inner{glm::vec2(margin_), parentSize - glm::vec2(margin_)};
    const std::vector<float> xs = edges(inner.min.x, inner.max.x, blocks, 0);
    const std::vector<float> ys = edges(inner.min.y, inner.max.y, blocks, 1);
    const glm::vec2 middle = parentSize * 0.5f;
    std::optional<Placement> best;
    // Every clear rectangle whose sides lie on candidate edges; a handful of blockers keep this
    // small. The largest box wins, then the one nearest the middle.
    for (std::size_t x0 = 0; x0 < xs.size(); ++x0)
        for (std::size_t x1 = x0 + 1; x1 < xs.size(); ++x1)
            for (std::size_t y0 = 0; y0 < ys.size(); ++y0)
                for (std::size_t y1 = y0 + 1; y1 < ys.size(); ++y1) {
                    const UiRect area{{xs[x0], ys[y0]}, {xs[x1], ys[y1]}};
                    if (!clear(area, blocks)) continue;
                    const Placement p = fit(area, middle);
                    // A full tie keeps the earlier candidate, which makes the result depend only
                    // on the edge order.
                    if (!best || better(p, *best, middle)) best = p;
                }
    if (best && fill_) {
        best->centre = best->area.center();
        // Size is stored before scaling, hence the division: an 800x600 design at scale 0.5 in a
        // 600x300 area becomes 1200x600, which covers the area once scaled.
        best->size = glm::max(designSize_, best->area.size() / best->scale);
    }
    if (best) return *best;
    // Nothing is clear: fill the whole object rather than vanish.
    Placement all = fit(inner, middle);
    // Keeps the scale above zero when the margins leave no room at all.
    all.scale = std::max(all.scale, 0.01f);
    return all;
}

// The reference points at the single cached slot, so a later call with another size overwrites
// what it shows.
const SafeArea::Placement& SafeArea::placement(glm::vec2 size) const {
    if (size != cachedFor_) {
        cached_ = place(size);
        cachedFor_ = size;
    }
    return cached_;
}

}  // namespace bl
