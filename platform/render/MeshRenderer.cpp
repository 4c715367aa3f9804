/*
 * Holds a mesh with its materials and registers itself with the render system while active. Shared
 * materials sit in shared_, and own_ holds private copies at the same indices, made when
 * material() or materials() first asks for them. drawnMaterial() prefers the private copy, so
 * changing one affects this renderer alone.
 */
#include "platform/render/MeshRenderer.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace bl {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    if (material) shared_.push_back(std::move(material));
}

MeshRenderer::~MeshRenderer() {
    if (system_) system_->renderers().remove(this);
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    // The function returns a reference, so the empty case needs an object that outlives the call.
    static const std::shared_ptr<Material> none;
    return shared_.empty() ? none : shared_.front();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (shared_.empty())
        shared_.push_back(std::move(material));
    else
        shared_.front() = std::move(material);
    // The private copy would otherwise still be drawn in place of the new material. References
    // obtained earlier from material() are no longer kept alive by this renderer.
    if (!own_.empty()) own_.front().reset();
}

void MeshRenderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    shared_ = std::move(materials);
    own_.clear();
}

Material& MeshRenderer::ownCopy(std::size_t index) {
    if (index >= shared_.size() || !shared_[index])
        throw std::out_of_range(gameObject().name() + ": renderer has no material " +
                                std::to_string(index));
    if (own_.size() < shared_.size()) own_.resize(shared_.size());
    // Copied once and then kept, so later edits to the shared material do not reach it.
    if (!own_[index]) own_[index] = std::make_shared<Material>(*shared_[index]);
    return *own_[index];
}

Material& MeshRenderer::material() {
    return ownCopy(0);
}

std::vector<Material*> MeshRenderer::materials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < shared_.size(); ++i) out.push_back(&ownCopy(i));
    return out;
}

const Material* MeshRenderer::drawnMaterial(std::size_t submesh) const {
    if (shared_.empty()) return nullptr;
    // Sub-meshes beyond the list reuse the last material: with two materials, sub-mesh 5 gets slot
    // 1.
    const std::size_t i = std::min(submesh, shared_.size() - 1);
    if (i < own_.size() && own_[i]) return own_[i].get();
    return shared_[i].get();
}

Bounds MeshRenderer::bounds() const {
    // Without a mesh, the bounds are a zero-size box at the object's position.
    if (!mesh_) return Bounds::fromCenterSize(transform().position(), glm::vec3(0.0f));
    return mesh_->bounds().transformed(transform().localToWorld());
}

void MeshRenderer::onActivate() {
    system_ = engine().system<RenderSystem>();
    if (system_) system_->renderers().add(this);
}

void MeshRenderer::onDeactivate() {
    if (system_) system_->renderers().remove(this);
    // Clearing the pointer stops the destructor from removing the renderer a second time.
    system_ = nullptr;
}

}  // namespace bl
