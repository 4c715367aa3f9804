/*
 * Joins road polylines into a graph on the ground plane and finds the shortest way between two
 * places on it. The constructor merges points that nearly coincide into nodes, turns stretches
 * into segments, and then derives the weighted links and component numbers from them. Queries
 * start with `nearest`, which projects a position onto the closest segment; `route` then runs a
 * search from that place and walks it backwards. Queries change nothing, so the graph stays as the
 * constructor left it.
 */
#include "scenes/levels/RoadGraph.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace bl {

namespace {

constexpr float kSamePoint = 0.05f;  // metres: points closer than this are one junction
// Stands for "not visited yet" in `component_` and for "no node before this one" in `previous`.
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// Drops the height; the result's `y` holds the world's z.
glm::vec2 flat(const glm::vec3& p) {
    return {p.x, p.z};
}

}  // namespace

// The order matters: links need the final node count, and the flood fill needs the links.
RoadGraph::RoadGraph(const std::vector<RoadData>& roads) {
    for (std::size_t r = 0; r < roads.size(); ++r) {
        const auto& pts = roads[r].points;
        std::vector<std::size_t> ids;
        for (const RoadPoint& p : pts) ids.push_back(node(p));
        for (std::size_t i = 1; i < ids.size(); ++i) segments_.push_back({ids[i - 1], ids[i], r});
        // With only two points the closing stretch would repeat the one already added.
        if (roads[r].closed && ids.size() > 2) segments_.push_back({ids.back(), ids.front(), r});
    }
    links_.assign(nodes_.size(), {});
    for (const Segment& s : segments_) {
        // Lengths are measured between the merged nodes, not the points in the file, so they agree
        // with the positions `route` returns.
        const float len = glm::distance(flat(nodes_[s.from].position), flat(nodes_[s.to].position));
        links_[s.from].emplace_back(s.to, len);
        links_[s.to].emplace_back(s.from, len);
    }
    // Components by flood fill, so `connected` is one comparison.
    component_.assign(nodes_.size(), kNone);
    std::size_t next = 0;
    for (std::size_t start = 0; start < nodes_.size(); ++start) {
        if (component_[start] != kNone) continue;
        std::vector<std::size_t> stack{start};
        // Numbered when pushed, not when popped, so a node enters the stack only once.
        component_[start] = next;
        while (!stack.empty()) {
            const std::size_t n = stack.back();
            stack.pop_back();
            for (const auto& [m, len] : links_[n])
                if (component_[m] == kNone) {
                    component_[m] = next;
                    stack.push_back(m);
                }
        }
        ++next;
    }
}

// Returns the index of the node at this place, adding one if none is near. The first point to
// arrive fixes the position and the widest road sets the width: points of width 8 and 12 meeting
// here give one node of width 12.
std::size_t RoadGraph::node(const RoadPoint& p) {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (glm::distance(flat(nodes_[i].position), flat(p.position)) < kSamePoint) {
            nodes_[i].width = std::max(nodes_[i].width, p.width);
            return i;
        }
    nodes_.push_back({glm::vec3(p.position.x, 0.0f, p.position.z), p.width});
    return nodes_.size() - 1;
}

// Tries every segment and keeps the closest; on a tie the earlier one stays. For a segment from
// (0, 0) to (10, 0) with widths 8 and 12, the place (4, 3) gives `along` 0.4, distance 3 and width
// 9.6. Empty when there are no segments.
std::optional<RoadGraph::Spot> RoadGraph::nearest(const glm::vec3& p) const {
    std::optional<Spot> best;
    const glm::vec2 q = flat(p);
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const RoadPoint& a = nodes_[segments_[i].from];
        const RoadPoint& b = nodes_[segments_[i].to];
        const glm::vec2 ab = flat(b.position) - flat(a.position);
        // Clamping keeps the place on the segment when the projection falls beyond an end.
        const float t =
            std::clamp(glm::dot(q - flat(a.position), ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const glm::vec2 on = flat(a.position) + ab * t;
        const float d = glm::distance(q, on);
        if (best && d >= best->distance) continue;
        best = Spot{i, t, glm::vec3(on.x, 0.0f, on.y), d, a.width + (b.width - a.width) * t};
    }
    return best;
}

// A width of 8 with a margin of 0.5 reaches 4.5 from the centre line. False without roads.
bool RoadGraph::onRoad(const glm::vec3& p, float margin) const {
    const auto spot = nearest(p);
    return spot && spot->distance <= spot->width * 0.5f + margin;
}

// Comparing the `from` ends is enough, since a segment's two ends share a component. An index out
// of range throws.
bool RoadGraph::connected(std::size_t segmentA, std::size_t segmentB) const {
    return component_.at(segments_.at(segmentA).from) == component_.at(segments_.at(segmentB).from);
}

// Dijkstra's search starting from a place inside a segment. Both ends of that segment are seeded
// with their distance from the place and keep `previous` at `kNone`, which is where the walk back
// in `route` stops. Nodes that cannot be reached stay at infinity.
std::vector<float> RoadGraph::distancesFrom(const Spot& start,
                                            std::vector<std::size_t>& previous) const {
    std::vector<float> dist(nodes_.size(), std::numeric_limits<float>::infinity());
    previous.assign(nodes_.size(), kNone);
    using Item = std::pair<float, std::size_t>;
    // `std::greater` puts the shortest distance on top.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    const Segment& s = segments_[start.segment];
    for (const std::size_t end : {s.from, s.to}) {
        const float d = glm::distance(flat(start.point), flat(nodes_[end].position));
        if (d < dist[end]) {
            dist[end] = d;
            open.emplace(d, end);
        }
    }
    while (!open.empty()) {
        const auto [d, n] = open.top();
        open.pop();
        // A shorter way was found after this entry was queued, so the entry is stale.
        if (d > dist[n]) continue;
        for (const auto& [m, len] : links_[n])
            if (d + len < dist[m]) {
                dist[m] = d + len;
                previous[m] = n;
                open.emplace(dist[m], m);
            }
    }
    return dist;
}

std::vector<RoadPoint> RoadGraph::route(const glm::vec3& from, const glm::vec3& to) const {
    const auto a = nearest(from);
    const auto b = nearest(to);
    if (!a || !b || !connected(a->segment, b->segment)) return {};
    // On one segment the way is straight; going through its end nodes would be a detour.
    if (a->segment == b->segment) return {at(*a), at(*b)};
    std::vector<std::size_t> previous;
    const std::vector<float> dist = distancesFrom(*a, previous);
    const Segment& last = segments_[b->segment];
    auto viaEnd = [&](std::size_t n) {
        return dist[n] + glm::distance(flat(nodes_[n].position), flat(b->point));
    };
    // The target's segment can be entered from either end. With ends 30 and 20 away and the target
    // 5 and 12 beyond them, the totals are 35 and 32, so `to` is taken.
    std::size_t n = viaEnd(last.from) <= viaEnd(last.to) ? last.from : last.to;
    // Collected from the target back to the start, because `previous` points that way, and
    // reversed afterwards.
    std::vector<RoadPoint> out{at(*b)};
    for (; n != kNone; n = previous[n]) out.push_back(nodes_[n]);
    out.push_back(at(*a));
    std::reverse(out.begin(), out.end());
    // A place right on a road point would otherwise give that point twice.
    out.erase(std::unique(out.begin(), out.end(),
                          [](const RoadPoint& p, const RoadPoint& q) {
                              return glm::distance(p.position, q.position) < kSamePoint;
                          }),
              out.end());
    return out;
}

}  // namespace bl
