/*
 * Gives a stop zone its visible marker, sized from the zone's box collider. dress builds the posts
 * and sign as one mesh on the zone itself and adds the ground plane as a child; zones without a
 * collider, or with a tag that isMarked rejects, are left untouched.
 */
#include "scenes/StopMarkers.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace bl {

namespace {

constexpr float kPostHeight = 1.6f, kSignHeight = 4.2f;

std::shared_ptr<Material> glowing(const std::string& name, const glm::vec3& rgb) {
    auto m = std::make_shared<Material>(name);
    m->setColor(glm::vec4(rgb, 1.0f));
    m->enableKeyword("_EMISSION");
    m->setColor("_EmissionColor", glm::vec4(rgb, 1.0f));
    return m;
}

glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

// Posts at the four corners of the footprint and a sign over its middle.
std::shared_ptr<Mesh> markerMesh(const glm::vec3& size, float ground) {
    MeshBuilder mb;
    for (float sx : {-0.5f, 0.5f})
        for (float sz : {-0.5f, 0.5f})
            mb.box({0.2f, kPostHeight, 0.2f},
                   at({sx * size.x, ground + kPostHeight * 0.5f, sz * size.z}));
    mb.box({1.6f, 0.9f, 0.12f}, at({0.0f, ground + kSignHeight, 0.0f}));
    // The pole ends at 3.75, the sign's lower edge (4.2 less half of 0.9), and stands on the
    // footprint's +z edge, not in the middle.
    mb.box({0.12f, kSignHeight - 0.45f, 0.12f},
           at({0.0f, ground + (kSignHeight - 0.45f) * 0.5f, size.z * 0.5f}));
    return mb.build("stopmarker");
}

}  // namespace

bool StopMarkers::isMarked(const GameObject& zone) {
    // The wash's cleaning zones and its exit sit inside the building, with nothing to stop at.
    for (const char* bare : {"w", "m", "n", "CarWashEnd"})
        if (zone.compareTag(bare)) return false;
    return true;
}

void StopMarkers::dress(GameObject& zone) {
    auto* box = zone.getComponent<BoxCollider>();
    if (!box || !isMarked(zone)) return;
    const glm::vec3 size = box->size();
    // World height 0 in the zone's own frame: a zone at y 1.5 gives -1.5. This holds for a zone
    // that is neither tilted nor scaled.
    const float ground = -zone.transform().position().y;
    zone.addComponent<MeshRenderer>(markerMesh(size, ground),
                                    glowing("stopmarker", {0.98f, 0.78f, 0.1f}));
    GameObject& plane = zone.createChild("plane colou f");
    // Lifted 0.06 so it doesn't flicker against a surface at ground height.
    plane.transform().setLocalPosition({0.0f, ground + 0.06f, 0.0f});
    plane.addComponent<MeshRenderer>(MeshBuilder::makePlane({size.x, size.z}),
                                     glowing("stopground", {0.95f, 0.85f, 0.2f}));
}

}  // namespace bl
