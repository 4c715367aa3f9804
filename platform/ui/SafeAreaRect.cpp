#include "platform/ui/SafeAreaRect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/SafeArea.h"

namespace bl {

const SafeArea* SafeAreaRect::area() const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<SafeArea>() : nullptr;
}

// The rectangle as laid out in the design box, moved so that its pivot lands where the placed
// and scaled box puts it; the layout then scales it about that pivot.
UiRect SafeAreaRect::rectIn(const UiRect& parent) const {
    const SafeArea* a = area();
    if (!a) return RectTransform::rectIn(parent);
    const SafeArea::Placement& p = a->placement(parent.size());
    const glm::vec2 design = p.size;
    const UiRect r = RectTransform::rectIn(UiRect{{0, 0}, design});
    const glm::vec2 pivotAt = r.min + r.size() * pivot;
    const glm::vec2 q = parent.min + p.centre + p.scale * (pivotAt - design * 0.5f);
    return {q - (pivotAt - r.min), q + (r.max - pivotAt)};
}

float SafeAreaRect::scaleIn(const UiRect& parent) const {
    const SafeArea* a = area();
    return a ? a->placement(parent.size()).scale : 1.0f;
}

}  // namespace bl
