/*
 * Sorts the direct children of a built environment or level onto render layers by exact name,
 * moving each matched subtree whole and leaving children with other names on the layer they had.
 */
#include "scenes/SceneLayers.h"

#include "platform/core/GameObject.h"

namespace bl {

void SceneLayers::setLayer(GameObject& object, int layer) {
    object.setLayer(layer);
    for (const auto& child : object.children()) setLayer(*child, layer);
}

void SceneLayers::assign(GameObject& root) {
    for (const auto& child : root.children()) {
        const std::string& name = child->name();
        if (name == "Buildings")
            setLayer(*child, kBuildings);
        else if (name == "Skyline")
            setLayer(*child, kSkyline);
        else if (name == "Props")
            setLayer(*child, kSmallProps);
    }
}

}  // namespace bl
