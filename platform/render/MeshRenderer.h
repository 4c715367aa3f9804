#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace bl {

class RenderSystem;

// Draws a mesh with one material per sub-mesh. Disabling it hides the object.
// `sharedMaterial()` is the asset (changing it changes every renderer that uses it);
// `material()` is this renderer's own copy, made on first use and drawn from then on.
class MeshRenderer : public Behaviour {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::shared_ptr<Material>& sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Own copy of the first material (checked: a renderer without material raises an error).
    Material& material();
    // Own copies of all materials.
    std::vector<Material*> materials();
    bool hasOwnMaterial() const { return !own_.empty() && own_.front() != nullptr; }
    // What is drawn for a sub-mesh: the own copy when one was made, else the asset.
    const Material* drawnMaterial(std::size_t submesh) const;

    // Whether its opaque parts cast sun shadows (a hall's roof lit from inside does not).
    bool castsShadows() const { return castsShadows_; }
    void setCastsShadows(bool on) { castsShadows_ = on; }

    // World-space box around the mesh.
    Bounds bounds() const;

    void onActivate() override;
    void onDeactivate() override;

  private:
    Material& ownCopy(std::size_t index);

    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> shared_;
    std::vector<std::shared_ptr<Material>> own_;
    RenderSystem* system_ = nullptr;
    bool castsShadows_ = true;
};

}  // namespace bl
