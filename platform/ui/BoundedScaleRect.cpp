#include "platform/ui/BoundedScaleRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace bl {

// The layout multiplies this with the local scale; the product is brought within the bounds.
float BoundedScaleRect::scaleIn(const UiRect&) const {
    const float local = std::abs(gameObject().transform().localScale().y);
    if (local <= 0.0f) return 1.0f;
    return std::clamp(local, minScale, maxScale) / local;
}

}  // namespace bl
