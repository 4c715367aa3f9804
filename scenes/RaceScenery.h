#pragma once

#include "race/gearshiftgameplay.h"

namespace bl {

class Scene;

// The circuit's two dressings, `enviro` 0 and 1, both inactive until the race manager picks one
// by level: 0 is the city side (towers beyond the walls, tree-lined infield, flags), 1 the
// country side (pines, fences, farm sheds and hay-coloured stands). The circuit itself (ground,
// road, walls, stands) is the environment file's and shows in both.
class RaceScenery {
  public:
    static gearshiftgameplay::Objects build(Scene& scene);
};

}  // namespace bl
