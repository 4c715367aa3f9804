/*
 * Keeps one vertex array with its two buffers per mesh, keyed by the mesh's address. `bind`
 * creates or refreshes the entry and leaves its vertex array bound, which `drawSubMesh` relies on,
 * so the two must be called in that order. Entries hold their mesh weakly and so never keep it
 * alive; `purge` has to run now and then to free the GL objects of dead ones.
 */
#include "platform/render/GlMeshCache.h"

#include <cstddef>
#include <cstdint>

namespace bl {

GlMeshCache::~GlMeshCache() {
    for (auto& [k, e] : entries_) release(e);
}

void GlMeshCache::release(Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
    e.vao = e.vbo = e.ibo = 0;
}

void GlMeshCache::drawSubMesh(const Mesh& mesh, std::uint32_t submesh) {
    const SubMesh& sub = mesh.submeshes()[submesh];
    // With an index buffer bound, the pointer argument is a byte offset into it: firstIndex 6
    // becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(sub.firstIndex) *
                                                 sizeof(std::uint32_t)));
}

void GlMeshCache::bind(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = entries_[mesh.get()];
    // The same address may now hold a different mesh: the weak handle tells.
    if (e.vao && (e.mesh.expired() || e.mesh.lock() != mesh)) release(e);
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        e.version = 0;
    }
    glBindVertexArray(e.vao);
    // The version compare is what skips the upload: buffers are refilled only after the mesh
    // reports a different version.
    if (e.version == mesh->version()) return;
    e.mesh = mesh;
    e.version = mesh->version();
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(Vertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must already be bound here; later draws then
    // find their indices without binding the buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
}

void GlMeshCache::purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            release(it->second);
            // `erase` returns the next valid iterator; incrementing the erased one would be
            // undefined.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bl
