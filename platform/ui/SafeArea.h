#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/UiRect.h"

namespace bl {

// Lays out the children of its object (through their `SafeAreaRect`s) as one box of a fixed
// design size, placed in the part of the object's rectangle that keeps clear of some rectangles
// (banners, notches) and scaled down uniformly when that part is smaller. Of all clear areas it
// takes the one where the box is largest, and inside it the box sits as near the middle as it
// can; a filling box then grows (at that scale) over the whole area, so children anchored to its
// edges reach the area's edges.
class SafeArea : public Behaviour {
  public:
    // Rectangles to keep clear of, with the origin at the object's top-left, for an object of
    // the given size (canvas units).
    using KeepOut = std::function<std::vector<UiRect>(glm::vec2 size)>;

    struct Placement {
        UiRect area;          // the clear area chosen
        glm::vec2 centre{0};  // the box's centre
        glm::vec2 size{0};  // the box's size before scaling: the design size, or more when filling
        float scale = 1.0f;
    };

    SafeArea(glm::vec2 designSize, KeepOut keepOut, float margin = 24.0f, bool fill = false);

    glm::vec2 designSize() const { return designSize_; }
    // Where the box goes in an object of that size; remembered for the last size asked.
    const Placement& placement(glm::vec2 size) const;
    // The rectangles kept clear of at that size.
    std::vector<UiRect> keepOut(glm::vec2 size) const;

  private:
    Placement place(glm::vec2 size) const;
    Placement fit(const UiRect& area, glm::vec2 middle) const;

    glm::vec2 designSize_;
    KeepOut keepOut_;
    float margin_;  // kept from the edges and from every keep-out rectangle
    bool fill_;
    mutable glm::vec2 cachedFor_{-1.0f};
    mutable Placement cached_;
};

}  // namespace bl
