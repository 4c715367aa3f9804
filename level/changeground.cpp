/*
 * Gives the mesh a random texture from the list when the object starts, or does nothing when it
 * has no mesh renderer.
 */
#include "level/changeground.h"

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace bl {

void changeground::onFirstFrame() {
    auto* renderer = gameObject().getComponent<MeshRenderer>();
    if (!renderer) return;
    const int pick = engine().random().range(0, static_cast<int>(textureground.size()));
    // material() is this object's own copy, so other patches keep their look.
    renderer->material().setMainTexture(CheckedAccess::at(textureground, pick, "textureground"));
}

}  // namespace bl
