/*
 * Appends solids as triangles to one growing vertex list and index list. Flat faces go through
 * quad(), while curved surfaces push their own vertices and index them as fans or grids; push() is
 * where the placement matrix is applied. Indices are absolute, so each shape notes the vertex
 * count before it adds anything. Sub-meshes are consecutive index ranges, closed by newSubMesh()
 * and, for the last one, by build(), which copies everything into a Mesh.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace bl {

void MeshBuilder::push(const glm::mat4& at, Vertex v) {
    v.position = glm::vec3(at * glm::vec4(v.position, 1.0f));
    // The inverse transpose keeps normals perpendicular under uneven scaling. With a scale of (2,
    // 1, 1), a normal along (1, 1, 0) becomes (0.5, 1, 0) before normalizing, where the plain
    // matrix would give (2, 1, 0). The matrix must be invertible, so no axis may be scaled to 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(at)));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices_.push_back(v);
}

// Corners go counter-clockwise seen from the front. The quad is split along a-c: with 8 vertices
// already present, the indices are 8, 9, 10 and 8, 10, 11.
void MeshBuilder::quad(const glm::mat4& at, const Vertex& a, const Vertex& b, const Vertex& c,
                       const Vertex& d) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    push(at, a);
    push(at, b);
    push(at, c);
    push(at, d);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

MeshBuilder& MeshBuilder::beam(const glm::vec3& a, const glm::vec3& b, float thickness,
                               float overlap) {
    const glm::vec3 d = b - a;
    const float len = glm::length(d);
    // Dividing by a length near zero would give no usable direction.
    if (len < 1e-4f) return *this;
    const glm::vec3 up = d / len;
    // The reference axis must not be parallel to the beam, or the cross product vanishes and
    // cannot be normalized; near-vertical beams therefore use X instead of Y.
    const glm::vec3 ref = std::abs(up.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 x = glm::normalize(glm::cross(ref, up));
    glm::mat4 at(1.0f);
    at[0] = glm::vec4(x, 0);
    at[1] = glm::vec4(up, 0);
    // x, up and their cross product form a right-handed basis, so the box is rotated and not
    // mirrored, and its winding stays outward.
    at[2] = glm::vec4(glm::cross(x, up), 0);
    at[3] = glm::vec4((a + b) * 0.5f, 1);
    // The box is centred on the midpoint, so the overlap is split between the ends: a beam of
    // length 4 with overlap 0.5 is 4.5 long and sticks out 0.25 at each end.
    return box({thickness, len + overlap, thickness}, at);
}

MeshBuilder& MeshBuilder::box(const glm::vec3& size, const glm::mat4& at) {
    const glm::vec3 h = size * 0.5f;
    // Each face: normal, then two tangent axes chosen so that u x v = normal (CCW from outside).
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    for (const auto& f : faces) {
        const glm::vec3 n = f[0], u = f[1], v = f[2];
        // c is the face centre, and du and dv reach to its edges. For size (2, 4, 6) the +X face
        // has c = (1, 0, 0), du = (0, 0, -3) and dv = (0, 2, 0), so its first corner is (1, -2,
        // 3). Faces share no vertices, which keeps their normals flat.
        const glm::vec3 c = n * h, du = u * h, dv = v * h;
        quad(at, {c - du - dv, n, {0, 0}}, {c + du - dv, n, {1, 0}}, {c + du + dv, n, {1, 1}},
             {c - du + dv, n, {0, 1}});
    }
    return *this;
}

MeshBuilder& MeshBuilder::plane(const glm::vec2& size, const glm::vec2& uvTiles,
                                const glm::mat4& at) {
    // A single plane marks the whole mesh as open, even if solids are added too; build() then
    // leaves it not closed.
    open_ = true;
    const float x = size.x * 0.5f, z = size.y * 0.5f;
    const glm::vec3 n{0, 1, 0};
    // size.y is the extent along Z. V is 0 at the -Z edge and uvTiles.y at the +Z edge.
    quad(at, {{-x, 0, z}, n, {0, uvTiles.y}}, {{x, 0, z}, n, {uvTiles.x, uvTiles.y}},
         {{x, 0, -z}, n, {uvTiles.x, 0}}, {{-x, 0, -z}, n, {0, 0}});
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(float radius, float height, int segments, const glm::mat4& at) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const glm::vec3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        const float u0 = static_cast<float>(i) / segments,
                    u1 = static_cast<float>(i + 1) / segments;
        // Side: seen from outside, going up then round keeps CCW.
        quad(at, {n1 * radius + glm::vec3(0, -h, 0), n1, {u1, 0}},
             {n0 * radius + glm::vec3(0, -h, 0), n0, {u0, 0}},
             {n0 * radius + glm::vec3(0, h, 0), n0, {u0, 1}},
             {n1 * radius + glm::vec3(0, h, 0), n1, {u1, 1}});
        const glm::vec3 up{0, 1, 0};
        // Caps need their own vertices because their normals point along the axis, not outwards.
        // The six are pushed in drawing order, one triangle for the top and one for the bottom,
        // with opposite turns so that both face out. Each segment thus adds 10 vertices and 12
        // indices.
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        push(at, {{0, h, 0}, up, {0.5f, 0.5f}});
        push(at, {n1 * radius + glm::vec3(0, h, 0), up, {0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f}});
        push(at, {n0 * radius + glm::vec3(0, h, 0), up, {0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f}});
        push(at, {{0, -h, 0}, -up, {0.5f, 0.5f}});
        push(at,
             {n0 * radius + glm::vec3(0, -h, 0), -up, {0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f}});
        push(at,
             {n1 * radius + glm::vec3(0, -h, 0), -up, {0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f}});
        for (std::uint32_t k = 0; k < 6; ++k) indices_.push_back(base + k);
    }
    return *this;
}

MeshBuilder& MeshBuilder::sphere(float radius, int rings, int segments, const glm::mat4& at) {
    rings = std::max(rings, 3);
    segments = std::max(segments, 3);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int r = 0; r <= rings; ++r) {
        const float phi = glm::pi<float>() * static_cast<float>(r) / rings;
        // Exact poles: sin(pi) in floats is slightly negative and would turn the last ring inside
        // out.
        const float ringRadius = (r == 0 || r == rings) ? 0.0f : std::sin(phi);
        // Runs one step past the last segment: the extra column repeats the first one's position
        // with U = 1, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float theta = glm::two_pi<float>() * static_cast<float>(s) / segments;
            const glm::vec3 n{ringRadius * std::cos(theta), std::cos(phi),
                              ringRadius * std::sin(theta)};
            push(at, {n * radius,
                      n,
                      {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings}});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a is a vertex on the upper ring and b the one below it. With base 0 and 24 segments
            // a row holds 25, so the first cell uses 0, 1, 25 and 1, 26, 25. At a pole one
            // triangle of each cell has no area, since the ring there is a single point.
            const std::uint32_t a = base + r * row + s, b = a + row;
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) indices_.push_back(i);
        }
    return *this;
}

void MeshBuilder::gridFace(const glm::vec3& normal, const glm::vec3& u, const glm::vec3& v,
                           const std::vector<float>& us, const std::vector<float>& vs,
                           const glm::vec3& half, float radius, const glm::mat4& at) {
    // Must not be negative on any axis, or the clamp below has crossed limits; roundedBox()
    // ensures this by limiting the radius.
    const glm::vec3 inner = half - glm::vec3(radius);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t j = 0; j < vs.size(); ++j)
        for (std::size_t i = 0; i < us.size(); ++i) {
            // A point on the sharp box, pulled onto the rounded shell around the inner box.
            const glm::vec3 p = normal * glm::abs(glm::dot(normal, half)) + u * us[i] + v * vs[j];
            const glm::vec3 q = glm::clamp(p, -inner, inner);
            const glm::vec3 d = p - q;
            // With half (1, 1, 1) and radius 0.25, the edge point (1, 1, 0.75) clamps to (0.75,
            // 0.75, 0.75), giving the normal (0.707, 0.707, 0) and the position (0.927, 0.927,
            // 0.75). A neighbouring face gets the same point on their common edge, so the shell
            // has no gaps. With radius 0 the offset is zero and the face normal stands in.
            const glm::vec3 n = glm::length(d) > 1e-6f ? glm::normalize(d) : normal;
            const glm::vec2 uv{(us[i] / (2.0f * glm::abs(glm::dot(u, half))) + 0.5f),
                               (vs[j] / (2.0f * glm::abs(glm::dot(v, half))) + 0.5f)};
            push(at, {q + n * radius, n, uv});
        }
    const auto row = static_cast<std::uint32_t>(us.size());
    for (std::uint32_t j = 0; j + 1 < vs.size(); ++j)
        for (std::uint32_t i = 0; i + 1 < us.size(); ++i) {
            const std::uint32_t a = base + j * row + i, b = a + row;
            for (std::uint32_t k : {a, a + 1, b + 1, a, b + 1, b}) indices_.push_back(k);
        }
}

MeshBuilder& MeshBuilder::roundedBox(const glm::vec3& size, float radius, int segments,
                                     const glm::mat4& at) {
    const glm::vec3 half = size * 0.5f;
    // Beyond half the shortest side, opposite roundings would overlap.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    // Grid lines only where the shell curves: `segments` steps across each rounded edge.
    auto axis = [&](float h) {
        // For h = 1, radius 0.25 and two segments this gives -1, -0.875, -0.75, 0.75, 0.875, 1;
        // the wide middle step is the flat part.
        std::vector<float> out;
        for (int i = 0; i <= segments; ++i)
            out.push_back(-h + radius * static_cast<float>(i) / segments);
        for (int i = 0; i <= segments; ++i)
            out.push_back(h - radius + radius * static_cast<float>(i) / segments);
        return out;
    };
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    for (const auto& f : faces) {
        // Each tangent is a signed unit axis, so the dot product picks out one half extent and abs
        // drops the sign.
        const float hu = glm::abs(glm::dot(f[1], half)), hv = glm::abs(glm::dot(f[2], half));
        gridFace(f[0], f[1], f[2], axis(hu), axis(hv), half, radius, at);
    }
    return *this;
}

MeshBuilder& MeshBuilder::newSubMesh() {
    const auto count = static_cast<std::uint32_t>(indices_.size());
    const std::uint32_t start =
        submeshes_.empty() ? 0 : submeshes_.back().firstIndex + submeshes_.back().indexCount;
    // Does nothing if no indices came since the last range, so repeated calls make no empty
    // sub-meshes. After one box the range is {0, 36}.
    if (count > start) submeshes_.push_back({start, count - start});
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::build(std::string name) const {
    std::vector<SubMesh> subs = submeshes_;
    const auto count = static_cast<std::uint32_t>(indices_.size());
    const std::uint32_t start = subs.empty() ? 0 : subs.back().firstIndex + subs.back().indexCount;
    // Indices after the last closed range form the final sub-mesh. An empty builder still yields
    // one range, {0, 0}. The work is done on a copy, so the builder can go on being used.
    if (count > start || subs.empty()) subs.push_back({start, count - start});
    auto mesh = std::make_shared<Mesh>(std::move(name), vertices_, indices_, std::move(subs));
    mesh->setClosed(!open_ && !indices_.empty());
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::makeBox(const glm::vec3& size) {
    return MeshBuilder().box(size).build("Box");
}

std::shared_ptr<Mesh> MeshBuilder::makePlane(const glm::vec2& size, const glm::vec2& uvTiles) {
    return MeshBuilder().plane(size, uvTiles).build("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::makeCylinder(float radius, float height, int segments) {
    return MeshBuilder().cylinder(radius, height, segments).build("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::makeSphere(float radius) {
    return MeshBuilder().sphere(radius).build("Sphere");
}

}  // namespace bl
