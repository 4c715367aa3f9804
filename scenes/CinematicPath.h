#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {

// Moves its object (a camera) smoothly through `points` over `seconds` of game time, always
// looking at `target`: the race's introduction flying round the start grid. Starts over each
// time the object is shown.
class CinematicPath : public Behaviour {
  public:
    std::vector<glm::vec3> points;
    glm::vec3 target{0.0f};
    double seconds = 12.0;

    void onActivate() override;
    void everyFrame() override;

    // Where the camera is `t` (0 … 1) of the way along.
    glm::vec3 at(float t) const;

  private:
    void place();
    double elapsed_ = 0.0;
};

}  // namespace bl
