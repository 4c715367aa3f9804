#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

namespace bl {

namespace {

// A rectangle seen along a direction: `lo`..`hi` ahead, `side0`..`side1` across.
struct Span {
    float lo, hi, side0, side1;
};

Span along(const UiRect& r, FocusNavigator::Direction d) {
    using D = FocusNavigator::Direction;
    switch (d) {
        case D::Up:
            return {-r.max.y, -r.min.y, r.min.x, r.max.x};
        case D::Down:
            return {r.min.y, r.max.y, r.min.x, r.max.x};
        case D::Left:
            return {-r.max.x, -r.min.x, r.min.y, r.max.y};
        default:
            return {r.min.x, r.max.x, r.min.y, r.max.y};
    }
}

struct Candidate {
    bool inBeam;   // overlaps the current control across the direction
    float gap;     // from the current control's leading edge to this one's near edge
    float farGap;  // ... to this one's far edge
    float aside;   // sideways distance between the two, 0 in the beam
    float offset;  // sideways distance between the middles
};

bool beats(const Candidate& a, const Candidate& b, bool sideways) {
    if (a.inBeam != b.inBeam) {
        const Candidate& beam = a.inBeam ? a : b;
        const Candidate& other = a.inBeam ? b : a;
        // Left and right stay in the row; up and down leave the column for a control that lies
        // wholly nearer than the one straight ahead (the next row of a staggered grid).
        if (sideways || beam.gap < other.farGap) return a.inBeam;
    }
    // Off to the side, the sideways distance counts double, as a player's eye judges it.
    const float sa = a.gap + 2.0f * a.aside, sb = b.gap + 2.0f * b.aside;
    if (sa != sb) return sa < sb;
    return a.offset < b.offset;
}

}  // namespace

std::optional<std::size_t> FocusNavigator::first(const std::vector<UiRect>& controls) {
    if (controls.empty()) return std::nullopt;
    std::size_t top = 0;
    for (std::size_t i = 1; i < controls.size(); ++i)
        if (controls[i].min.y < controls[top].min.y) top = i;
    std::size_t best = top;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const bool sameRow =
            controls[i].min.y < controls[top].max.y && controls[i].max.y > controls[top].min.y;
        if (sameRow && controls[i].min.x < controls[best].min.x) best = i;
    }
    return best;
}

std::optional<std::size_t> FocusNavigator::nearest(const UiRect& from,
                                                   const std::vector<UiRect>& controls,
                                                   Direction d) {
    if (d == Direction::Next || d == Direction::Previous) return std::nullopt;
    const bool sideways = d == Direction::Left || d == Direction::Right;
    const Span f = along(from, d);
    const float fromMid = (f.lo + f.hi) * 0.5f, fromSide = (f.side0 + f.side1) * 0.5f;
    std::optional<std::size_t> best;
    Candidate bestC{};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Span c = along(controls[i], d);
        // Past the current control: its middle further on, and not reaching back behind it.
        if ((c.lo + c.hi) * 0.5f <= fromMid + 1.0f || c.hi <= f.hi) continue;
        const float aside = std::max({0.0f, c.side0 - f.side1, f.side0 - c.side1});
        const Candidate cand{aside == 0.0f, std::max(0.0f, c.lo - f.hi), c.hi - f.hi, aside,
                             std::abs((c.side0 + c.side1) * 0.5f - fromSide)};
        if (!best || beats(cand, bestC, sideways)) {
            best = i;
            bestC = cand;
        }
    }
    return best;
}

}  // namespace bl
