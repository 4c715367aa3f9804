#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"

namespace bl {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// A range of the index list drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Triangles built by our own code; a shared asset. Front faces wind counter-clockwise seen
// from outside, in world axes.
class Mesh {
  public:
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
         std::vector<SubMesh> submeshes = {});

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<SubMesh>& submeshes() const { return submeshes_; }
    const Bounds& bounds() const { return bounds_; }
    std::uint64_t version() const { return version_; }
    // Only solids, no open surface: every line of sight through it meets a back face, so its
    // shadow can be drawn from back faces alone. False unless the builder says so.
    bool closed() const { return closed_; }
    void setClosed(bool closed) { closed_ = closed; }
    void setData(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                 std::vector<SubMesh> submeshes = {});

  private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> submeshes_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
    bool closed_ = false;
};

}  // namespace bl
