#pragma once

#include <set>
#include <string>

#include "scenes/levels/RaceData.h"

namespace bl {

class LevelJson;
struct GroundData;
struct LevelData;

// Reads and checks a level file's "race" section against the rest of the level: the path it
// names exists, the finish lies ahead (+z) of both starts, a "Complete" zone is there, the
// landmarks are the four the race scene has, and everything stands on the ground.
class RaceFile {
  public:
    static constexpr const char* kLandmarks[] = {"eifkle", "pissa", "masjis", "minar"};

    // `objects` holds the level's object names; the cars' names are added to it.
    static RaceData read(const LevelJson& race, const LevelData& level, const GroundData* ground,
                         std::set<std::string>& objects);
};

}  // namespace bl
