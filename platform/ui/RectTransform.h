#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/ui/UiRect.h"

namespace bl {

// Places a UI object inside its parent's rectangle, in canvas units (the 1920x1080 reference),
// origin top-left. Anchors are fractions of the parent (0,0 top-left, 1,1 bottom-right); equal
// anchors pin a point, apart ones stretch. The pivot is the point of this rectangle that sits at
// the anchor plus `anchoredPosition`; the object's local scale scales it around the pivot.
class RectTransform : public Behaviour {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};  // size beyond the anchors' span

    // Pinned at one anchor point with a fixed size.
    void place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
               const glm::vec2& pivotPoint = glm::vec2(0.5f));
    // Stretched over the parent with insets (left, top, right, bottom).
    void stretch(const glm::vec4& insets = glm::vec4(0.0f));

    // This rectangle inside `parent`, before scale.
    virtual UiRect rectIn(const UiRect& parent) const;
    // A uniform scale of this element and its children about the pivot, on top of the object's
    // local scale; a layout that fits its box into the parent sets it.
    virtual float scaleIn(const UiRect& /*parent*/) const { return 1.0f; }
};

}  // namespace bl
