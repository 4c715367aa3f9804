#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace bl {

struct OverlayVertex {
    glm::vec2 position;  // window pixels, origin top-left
    glm::vec2 uv;
    glm::vec4 color;
};

// Textured quads drawn over the 3D view in order; runs of one texture form one batch.
// A null texture means plain colour.
class OverlayList {
  public:
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::vector<OverlayVertex> vertices;  // three a triangle, six a quad
    };

    void addQuad(const std::shared_ptr<Texture>& texture, const glm::vec2& min,
                 const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const glm::vec4& color);
    void addRect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color) {
        addQuad(nullptr, min, max, {0, 0}, {1, 1}, color);
    }
    // One triangle (fans for round shapes, turned arrows); counts as half a quad.
    void addTriangle(const std::shared_ptr<Texture>& texture, const OverlayVertex& a,
                     const OverlayVertex& b, const OverlayVertex& c);
    const std::vector<Batch>& batches() const { return batches_; }
    std::size_t quadCount() const { return quads_ + (triangles_ + 1) / 2; }
    void clear();

  private:
    std::vector<Batch> batches_;
    std::size_t quads_ = 0;
    std::size_t triangles_ = 0;
};

}  // namespace bl
