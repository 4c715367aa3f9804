#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace bl {

// GPU copies of meshes, uploaded on first draw and again when a mesh changes; copies of
// meshes that are gone are freed by `purge`.
class GlMeshCache {
  public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds the mesh's vertex array.
    void bind(const std::shared_ptr<const Mesh>& mesh);
    // Draws one sub-mesh of the bound mesh.
    static void drawSubMesh(const Mesh& mesh, std::uint32_t submesh);
    void purge();

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        GLuint vao = 0, vbo = 0, ibo = 0;
    };
    static void release(Entry& e);
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace bl
