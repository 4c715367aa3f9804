/*
 * Turns a list of renderers into the draw list of the sun's depth pass. The box is fitted first,
 * since its matrix yields the planes that cull. One loop then keeps the renderers that pass both
 * tests and finds the lowest bottom among them; a second loop needs that height to drop the ground
 * before it emits one item per submesh that is not transparent. Sorting comes last.
 */
#include "platform/render/ShadowCasters.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/FrustumPlanes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ShadowFrustum.h"

namespace bl {

// What the camera could draw: its layers, within its view distances.
bool ShadowCasters::seen(const MeshRenderer& r, const Bounds& b) const {
    const int layer = r.gameObject().layer();
    if (layer >= 0 && layer < Camera::kLayers && !(camera_.cullingMask() & (1u << layer)))
        return false;
    // Measured to the centre of the bounds and regardless of viewing direction, so a caster behind
    // the camera still counts.
    const float distance = glm::length(b.center() - camera_.transform().position());
    return distance <= camera_.cullDistance(layer) * distanceScale_;
}

ShadowPass ShadowCasters::collect(const glm::vec3& sunDirection,
                                  const std::vector<MeshRenderer*>& renderers) const {
    const ShadowFrustum box = ShadowFrustum::fit(camera_.transform().position(),
                                                 camera_.transform().forward(), sunDirection);
    ShadowPass pass;
    pass.enabled = true;
    pass.viewProjection = box.viewProjection();
    pass.texel = box.texel;
    const FrustumPlanes planes = FrustumPlanes::of(pass.viewProjection);
    std::vector<std::pair<const MeshRenderer*, Bounds>> inBox;
    float ground = std::numeric_limits<float>::max();
    for (const MeshRenderer* r : renderers) {
        if (!r->castsShadows() || !r->mesh() || r->sharedMaterials().empty()) continue;
        const Bounds b = r->bounds();
        if (!seen(*r, b) || planes.excludes(b)) continue;
        inBox.emplace_back(r, b);
        ground = std::min(ground, b.min.y);
    }
    // With the lowest bottom at 0, a sheet 0.05 thick at height 0.02 is skipped, while the same
    // sheet at 0.5 or a tall wall standing at 0 is kept.
    for (const auto& [r, b] : inBox) {
        // Ground, roads, markings: the shadow could only fall under them, and they would
        // cover the whole map, the most costly part of the pass.
        if (b.size().y < kFlat && b.min.y < ground + kNearGround) continue;
        const auto& subs = r->mesh()->submeshes();
        for (std::uint32_t s = 0; s < subs.size(); ++s) {
            const Material* m = r->drawnMaterial(s);
            if (m->blend() == Material::Blend::Transparent) continue;
            pass.casters.push_back(
                {r->mesh().get(), r->mesh(), m, s, r->transform().localToWorld(), 0.0f});
        }
    }
    std::stable_sort(pass.casters.begin(), pass.casters.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         // Open meshes go before closed ones; within each group equal meshes end
                         // up side by side, in the order they were collected.
                         if (a.mesh->closed() != b.mesh->closed()) return b.mesh->closed();
                         return a.mesh < b.mesh;
                     });
    return pass;
}

}  // namespace bl
