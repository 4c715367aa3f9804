/*
 * Builds the triangles of one road part for a set of roads. `build` makes a graph per road and
 * hands each drawn road to the function for the wanted part, which adds quads to a shared `Strip`.
 * `edges` gives asphalt and kerbs the same outline, so they meet without a gap, while `stretches`
 * decides which pairs of points are joined. Kerbs and dashes are cut into short pieces, and a
 * piece is left out when its middle lies on another road.
 */
#include "scenes/levels/RoadMeshes.h"

#include <algorithm>
#include <cmath>

#include "scenes/levels/RoadGraph.h"

namespace bl {

namespace {

// The right-hand side on the ground when looking along `d`: +z gives +x, and +x gives -z. `d`
// needs some length across the ground, or there is nothing to normalize.
glm::vec3 rightOf(const glm::vec3& d) {
    return glm::normalize(glm::vec3(d.z, 0.0f, -d.x));
}

// Triangles into one list, each quad wound so that its face looks along `facing`.
class Strip {
  public:
    // Corners go round the quad, with `a` to `b` across and `a` to `d` along. The second texture
    // coordinate is the length of the side from `a` to `d`, so a texture repeats by distance
    // instead of stretching.
    void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec3& facing) {
        // Indices count from the start of the whole list, so this must be taken before the four
        // vertices are added.
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        const float along = glm::distance(a, d);
        vertices_.push_back({a, facing, {0, 0}});
        vertices_.push_back({b, facing, {1, 0}});
        vertices_.push_back({c, facing, {1, along}});
        vertices_.push_back({d, facing, {0, along}});
        static constexpr std::uint32_t kAhead[] = {0, 1, 2, 0, 2, 3};
        static constexpr std::uint32_t kFlipped[] = {0, 2, 1, 0, 3, 2};
        // Compares the first triangle's normal with `facing`. For a = (-4, 0, 0), b = (4, 0, 0), c
        // = (4, 0, 10) the cross product is (0, -80, 0), which points away from an upward
        // `facing`, so the flipped order is used.
        const bool flip = glm::dot(glm::cross(b - a, c - a), facing) < 0.0f;
        for (std::uint32_t i : flip ? kFlipped : kAhead) indices_.push_back(base + i);
    }
    // Moves the lists out, so call it once, after the last quad.
    std::shared_ptr<Mesh> mesh(const std::string& name) {
        return std::make_shared<Mesh>(name, std::move(vertices_), std::move(indices_));
    }

  private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// The left and right edge of a road at each of its points.
struct Edges {
    std::vector<glm::vec3> left, right;
};

// Offsets each point sideways by half its width, along the average of the directions in and out.
// Ends of an open road have just one direction and use it for both.
Edges edges(const RoadData& r) {
    Edges e;
    const auto& p = r.points;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Must match the closing rule in `stretches`, which joins the last point to the first
        // under the same condition.
        const bool wrap = r.closed && n > 2;
        const glm::vec3 prev =
            i > 0 ? p[i - 1].position : (wrap ? p[n - 1].position : p[i].position);
        const glm::vec3 next =
            i + 1 < n ? p[i + 1].position : (wrap ? p[0].position : p[i].position);
        const glm::vec3 dIn = i > 0 || wrap ? glm::normalize(p[i].position - prev)
                                            : glm::normalize(next - p[i].position);
        const glm::vec3 dOut = i + 1 < n || wrap ? glm::normalize(next - p[i].position) : dIn;
        const glm::vec3 side = rightOf(dIn + dOut);
        // A mitre keeps the width across both stretches, up to twice at the sharpest bends.
        const float stretch = std::min(1.0f / std::max(glm::dot(side, rightOf(dOut)), 0.5f), 2.0f);
        // At a right-angle bend the side vector is 45 degrees off each stretch, so the stretch
        // factor is 1 / 0.707, about 1.41. A road of width 8 then has its edges 5.66 from the
        // point instead of 4.
        const glm::vec3 half = side * (p[i].width * 0.5f * stretch);
        e.left.push_back(p[i].position - half);
        e.right.push_back(p[i].position + half);
    }
    return e;
}

// Whether `q` lies on the asphalt of a road other than `own` (a junction).
bool onOtherRoad(const glm::vec3& q, std::size_t own, const std::vector<RoadData>& roads,
                 const std::vector<RoadGraph>& graphs, float margin) {
    // The road itself is skipped, since its own kerbs and dashes would otherwise count as lying on
    // it.
    for (std::size_t r = 0; r < roads.size(); ++r)
        if (r != own && graphs[r].onRoad(q, margin)) return true;
    return false;
}

// The index of each stretch's first point; callers get the second as `(i + 1) % n`. Four points
// give 0, 1, 2 when open and also 3 when closed.
std::vector<std::size_t> stretches(const RoadData& r) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i + 1 < r.points.size(); ++i) out.push_back(i);
    if (r.closed && r.points.size() > 2) out.push_back(r.points.size() - 1);
    return out;
}

// Neighbouring quads share the edge points between them, so bends have neither gaps nor overlaps.
void asphalt(Strip& s, const RoadData& r, std::size_t index) {
    const Edges e = edges(r);
    const glm::vec3 up(0, RoadMeshes::lift(index), 0);
    const std::size_t n = r.points.size();
    for (std::size_t i : stretches(r)) {
        const std::size_t j = (i + 1) % n;
        s.quad(e.left[i] + up, e.right[i] + up, e.right[j] + up, e.left[j] + up, {0, 1, 0});
    }
}

// Lays a top face and a face towards the road along both edges, in pieces short enough to leave a
// fitting gap at junctions.
void kerbs(Strip& s, const std::vector<RoadData>& roads, const std::vector<RoadGraph>& graphs,
           std::size_t index) {
    const RoadData& r = roads[index];
    const Edges e = edges(r);
    const std::size_t n = r.points.size();
    const float top = RoadMeshes::lift(index) + RoadMeshes::kKerbHeight;
    for (std::size_t i : stretches(r)) {
        const std::size_t j = (i + 1) % n;
        // Pieces are at most 2 metres long on the left edge: 5 metres give three of about 1.67.
        // The right edge uses the same count, so its pieces may be longer or shorter in a bend.
        const int pieces = std::max(1, int(std::ceil(glm::distance(e.left[i], e.left[j]) / 2.0f)));
        for (int k = 0; k < pieces; ++k) {
            const float t0 = float(k) / float(pieces), t1 = float(k + 1) / float(pieces);
            for (int sideSign : {-1, 1}) {
                const auto& edge = sideSign < 0 ? e.left : e.right;
                const glm::vec3 a = glm::mix(edge[i], edge[j], t0);
                const glm::vec3 b = glm::mix(edge[i], edge[j], t1);
                // The margin of 0.5 also drops pieces just beside the other road, not only those
                // on it.
                if (onOtherRoad((a + b) * 0.5f, index, roads, graphs, 0.5f)) continue;
                // Points away from the road on either side, because the sign turns the right-hand
                // vector round for the left edge.
                const glm::vec3 out = rightOf(b - a) * (float(sideSign) * RoadMeshes::kKerbWidth);
                const glm::vec3 up(0, top, 0);
                s.quad(a + up, a + out + up, b + out + up, b + up, {0, 1, 0});
                s.quad(a, a + up, b + up, b, -glm::normalize(out));
            }
        }
    }
}

// Lays dashes by the distance from the road's first point. After 10 metres walked and with a
// period of 6, the next dash is due at 12, so it starts 2 metres into the new stretch.
void centreLine(Strip& s, const std::vector<RoadData>& roads, const std::vector<RoadGraph>& graphs,
                std::size_t index) {
    const RoadData& r = roads[index];
    const std::size_t n = r.points.size();
    // Slightly above this road's own asphalt, so that the two faces do not fight for the same
    // depth.
    const glm::vec3 up(0, RoadMeshes::lift(index) + 0.01f, 0);
    const float period = RoadMeshes::kDash + RoadMeshes::kGap;
    float walked = 0.0f;
    for (std::size_t i : stretches(r)) {
        const glm::vec3 a = r.points[i].position, b = r.points[(i + 1) % n].position;
        const float len = glm::distance(a, b);
        const glm::vec3 dir = (b - a) / len;
        const glm::vec3 half = rightOf(dir) * (RoadMeshes::kLineWidth * 0.5f);
        // Dashes run on across the points, so a bend does not restart the pattern.
        for (float d = std::ceil(walked / period) * period - walked; d < len; d += period) {
            // A dash that would pass the end of the stretch is cut there.
            const float end = std::min(d + RoadMeshes::kDash, len);
            const glm::vec3 p0 = a + dir * d, p1 = a + dir * end;
            if (onOtherRoad((p0 + p1) * 0.5f, index, roads, graphs, 1.0f)) continue;
            s.quad(p0 - half + up, p0 + half + up, p1 + half + up, p1 - half + up, {0, 1, 0});
        }
        // Adds the full length even where dashes were left out, so a junction does not shift the
        // pattern after it.
        walked += len;
    }
}

}  // namespace

// Eight heights from 0.02 to 0.09, repeating: road 8 lies as high as road 0.
float RoadMeshes::lift(std::size_t index) {
    return 0.02f + 0.01f * static_cast<float>(std::min<std::size_t>(index % 8, 7));
}

std::shared_ptr<Mesh> RoadMeshes::build(Part part, const std::vector<RoadData>& roads,
                                        std::size_t drawn, const std::string& name) {
    // One graph per road, at the same index, lets `onOtherRoad` ask about each road alone. All
    // roads are included, even those not drawn, because they still open junctions.
    std::vector<RoadGraph> graphs;
    for (const RoadData& r : roads) graphs.emplace_back(std::vector<RoadData>{r});
    Strip s;
    // `i` is the road's place in the whole list, so asphalt, kerbs and lines built in separate
    // calls agree on its height.
    for (std::size_t i = 0; i < std::min(drawn, roads.size()); ++i) {
        if (part == Part::Asphalt) asphalt(s, roads[i], i);
        if (part == Part::Kerbs && roads[i].kerbs) kerbs(s, roads, graphs, i);
        if (part == Part::CentreLine && roads[i].centreLine) centreLine(s, roads, graphs, i);
    }
    return s.mesh(name);
}

}  // namespace bl
