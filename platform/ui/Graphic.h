#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/ui/UiPaint.h"

namespace bl {

// A visible UI element. Raycast targets take pointer hits: the top-most one under the pointer
// receives a click or a drag, and hides what lies below it.
class Graphic : public Behaviour {
  public:
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    virtual void paint(UiPaint& paint) const = 0;

  protected:
    explicit Graphic(bool raycastTarget = true) : raycastTarget_(raycastTarget) {}

  private:
    glm::vec4 color_{1.0f};
    bool raycastTarget_;
};

}  // namespace bl
