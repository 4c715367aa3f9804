/*
 * Resolves anchors, pivot and offsets into a rectangle. The two setters only write fields that
 * rectIn reads on each call, so a resized parent needs no new setup.
 */
#include "platform/ui/RectTransform.h"

namespace bl {

void RectTransform::place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
                          const glm::vec2& pivotPoint) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

void RectTransform::stretch(const glm::vec4& insets) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    // Left 10 and right 30 in a parent 100 wide give a delta of -40 and a position of -10, which
    // rectIn turns into 10 to 70.
    sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    anchoredPosition = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f};
}

UiRect RectTransform::rectIn(const UiRect& parent) const {
    const glm::vec2 ps = parent.size();
    const glm::vec2 a0 = parent.min + anchorMin * ps;
    const glm::vec2 a1 = parent.min + anchorMax * ps;
    const glm::vec2 size = (a1 - a0) + sizeDelta;
    const glm::vec2 pivotAt = a0 + (a1 - a0) * pivot + anchoredPosition;
    const glm::vec2 min = pivotAt - pivot * size;
    return {min, min + size};
}

}  // namespace bl
