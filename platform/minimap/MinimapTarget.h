#pragma once

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// A place the minimap points at while its object is active (a level's finish, a stop).
struct MinimapTarget {
    Ref<GameObject> object;
    glm::vec4 color{1.0f, 0.85f, 0.2f, 1.0f};
};

}  // namespace bl
