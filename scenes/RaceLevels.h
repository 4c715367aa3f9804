#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "scenes/RaceHud.h"

namespace bl {

class Scene;
class gearshiftgameplay;

// The race content from the race level files: the circuit environment, its two dressings
// (`enviro`), the landmarks, one level root per race file "RaceLevels/level<i>" (only the saved
// level built; the others hold empty markers), the start and finish markers, the opponent's
// path per level (`waypointsContainer`), confetti per level and the objective texts. A level
// without a file, or a file without its race section, is one error line; the race still loads.
class RaceLevels {
  public:
    struct Made {
        RaceHud::Titles titles;
        std::vector<glm::vec3> camera;  // the introduction's flight, round the start grid
        glm::vec3 grid{0.0f};           // what it looks at: the player's place on the grid
    };

    static Made build(Scene& scene, gearshiftgameplay& race);
};

}  // namespace bl
