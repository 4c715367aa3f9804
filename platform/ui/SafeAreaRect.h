#pragma once

#include "platform/ui/RectTransform.h"

namespace bl {

class SafeArea;

// A RectTransform whose anchors, pivot, position and size are meant inside the design box of
// the parent's `SafeArea`; it follows that box wherever and however large it lands. Without a
// `SafeArea` on the parent it is a plain RectTransform.
class SafeAreaRect : public RectTransform {
  public:
    UiRect rectIn(const UiRect& parent) const override;
    float scaleIn(const UiRect& parent) const override;

  private:
    const SafeArea* area() const;
};

}  // namespace bl
