#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "scenes/levels/Placement.h"

namespace bl {

// What a race track adds to a level: the opponent's start and path, the finish marker, the
// traffic cars (a trigger the player's contact turns solid; the first child is the warning the
// opponent's contact shows), where the landmarks stand, the introduction's camera path, the
// confetti and the titles of the start and destination pictures. The player starts on the
// level's spawn; the finish line is its "Complete" zone.
struct RaceData {
    struct Car {
        std::string name;
        Placement placement;
    };
    struct Landmark {
        std::string name;  // "eifkle", "pissa", "masjis" or "minar"
        Placement placement;
        float scale = 1.0f;
    };

    Placement opponentStart;
    Placement finish;
    std::string opponentPath;  // names a path of the level
    std::vector<Car> cars;
    std::vector<Landmark> landmarks;
    std::vector<glm::vec3> camera;  // the introduction's camera moves along these points
    glm::vec3 confetti{0.0f};
    std::string start, destination;  // titles of the start and destination pictures
};

}  // namespace bl
