/*
 * Gathers 2D shapes as triangle lists, where a shape joins the last batch if the texture matches
 * and otherwise opens a new one.
 */
#include "platform/render/OverlayList.h"

namespace bl {

void OverlayList::addQuad(const std::shared_ptr<Texture>& texture, const glm::vec2& min,
                          const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                          const glm::vec4& color) {
    // Invisible or empty quads are dropped before they can open a batch or be counted.
    if (color.a <= 0.0f || max.x <= min.x || max.y <= min.y) return;
    // Only the last batch is compared, since joining an earlier one would change the drawing
    // order: textures A, B, A give three batches.
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, {}});
    auto& v = batches_.back().vertices;
    const OverlayVertex a{min, uvMin, color}, b{{max.x, min.y}, {uvMax.x, uvMin.y}, color},
        c{max, uvMax, color}, d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
    v.insert(v.end(), {a, b, c, a, c, d});
    ++quads_;
}

void OverlayList::addTriangle(const std::shared_ptr<Texture>& texture, const OverlayVertex& a,
                              const OverlayVertex& b, const OverlayVertex& c) {
    // One visible corner is enough to keep the triangle, as colour may fade across it.
    if (a.color.a <= 0.0f && b.color.a <= 0.0f && c.color.a <= 0.0f) return;
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, {}});
    batches_.back().vertices.insert(batches_.back().vertices.end(), {a, b, c});
    ++triangles_;
}

void OverlayList::clear() {
    batches_.clear();
    quads_ = 0;
    triangles_ = 0;
}

}  // namespace bl
