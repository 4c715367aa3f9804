/*
 * Checks triangle data, stores it and derives the bounds from it. Construction and later updates
 * share setData(), which raises version_ each time it succeeds, so a new mesh starts at 1.
 */
#include "platform/render/Mesh.h"

#include <stdexcept>

namespace bl {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
           std::vector<SubMesh> submeshes)
    : name_(std::move(name)) {
    setData(std::move(vertices), std::move(indices), std::move(submeshes));
}

void Mesh::setData(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                   std::vector<SubMesh> submeshes) {
    // The checks all run before a member changes, so a throw leaves an existing mesh with its old
    // data.
    if (indices.size() % 3 != 0) throw std::invalid_argument("mesh " + name_ + ": not triangles");
    for (std::uint32_t i : indices)
        if (i >= vertices.size())
            throw std::out_of_range("mesh " + name_ + ": index past the vertices");
    // Without explicit ranges, a single one covers the whole index list.
    if (submeshes.empty()) submeshes.push_back({0, static_cast<std::uint32_t>(indices.size())});
    for (const SubMesh& s : submeshes)
        if (s.firstIndex + s.indexCount > indices.size())
            throw std::out_of_range("mesh " + name_ + ": sub-mesh past the indices");
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    submeshes_ = std::move(submeshes);
    bounds_ = Bounds{};
    for (const Vertex& v : vertices_) bounds_.encapsulate(v.position);
    ++version_;
}

}  // namespace bl
