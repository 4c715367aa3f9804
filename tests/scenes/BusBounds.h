#pragma once

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshRenderer.h"

namespace bl::test {

// The box around every active renderer of an object and its children.
inline Bounds boundsOf(const GameObject& object) {
    Bounds all;
    for (const MeshRenderer* r : object.getComponentsInChildren<MeshRenderer>())
        all.encapsulate(r->bounds());
    return all;
}

// What the orbit camera measures: per axis the largest renderer size, then the largest axis.
inline float orbitSize(const GameObject& object) {
    glm::vec3 size(0.0f);
    for (const MeshRenderer* r : object.getComponentsInChildren<MeshRenderer>())
        size = glm::max(size, r->bounds().size());
    return glm::max(size.x, glm::max(size.y, size.z));
}

}  // namespace bl::test
