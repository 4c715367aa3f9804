#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace bl {

// Builds meshes from simple solids, each placed by a matrix, for scene builders:
//   auto bus = MeshBuilder().roundedBox({2.5f, 3, 11}, 0.3f).newSubMesh()
//                  .cylinder(0.5f, 0.3f, 16, wheelAt).build("bus");
class MeshBuilder {
  public:
    MeshBuilder& box(const glm::vec3& size, const glm::mat4& at = glm::mat4(1.0f));
    // A square-section box from `a` to `b`, `thickness` across; `overlap` lengthens it so that
    // beams joined end to end leave no gap. Nothing for a zero-length beam.
    MeshBuilder& beam(const glm::vec3& a, const glm::vec3& b, float thickness,
                      float overlap = 0.0f);
    // Facing +Y; `uvTiles` repeats the texture across it.
    MeshBuilder& plane(const glm::vec2& size, const glm::vec2& uvTiles = glm::vec2(1.0f),
                       const glm::mat4& at = glm::mat4(1.0f));
    // Along +Y, centred, capped.
    MeshBuilder& cylinder(float radius, float height, int segments = 24,
                          const glm::mat4& at = glm::mat4(1.0f));
    MeshBuilder& sphere(float radius, int rings = 12, int segments = 24,
                        const glm::mat4& at = glm::mat4(1.0f));
    // A box whose edges and corners are rounded with `radius`.
    MeshBuilder& roundedBox(const glm::vec3& size, float radius, int segments = 4,
                            const glm::mat4& at = glm::mat4(1.0f));
    // Later solids go into a new sub-mesh (its own material slot).
    MeshBuilder& newSubMesh();

    std::shared_ptr<Mesh> build(std::string name) const;

    static std::shared_ptr<Mesh> makeBox(const glm::vec3& size = glm::vec3(1.0f));
    static std::shared_ptr<Mesh> makePlane(const glm::vec2& size,
                                           const glm::vec2& uvTiles = glm::vec2(1.0f));
    static std::shared_ptr<Mesh> makeCylinder(float radius = 0.5f, float height = 1.0f,
                                              int segments = 24);
    static std::shared_ptr<Mesh> makeSphere(float radius = 0.5f);

  private:
    void quad(const glm::mat4& at, const Vertex& a, const Vertex& b, const Vertex& c,
              const Vertex& d);
    void push(const glm::mat4& at, Vertex v);
    void gridFace(const glm::vec3& normal, const glm::vec3& u, const glm::vec3& v,
                  const std::vector<float>& us, const std::vector<float>& vs, const glm::vec3& half,
                  float radius, const glm::mat4& at);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> submeshes_;
    bool open_ = false;  // a plane was added
};

}  // namespace bl
