#pragma once

#include "platform/ui/RectTransform.h"

namespace bl {

// A RectTransform drawn no smaller than `minScale` and no larger than `maxScale` of its size,
// whatever its object's local scale says: a scale that keeps changing (a tile that grows on every
// visit) still leaves its neighbours alone. The object's own scale is never touched.
class BoundedScaleRect : public RectTransform {
  public:
    float minScale = 0.0f;
    float maxScale = 1.0f;

    float scaleIn(const UiRect& parent) const override;
};

}  // namespace bl
