#pragma once

#include <set>
#include <string>

#include "scenes/levels/LevelJson.h"

namespace bl {

struct GroundData;
struct LevelData;

// Readers of a level's course parts: `groups` (named roots over its objects), `hills` (sloped
// ground) and `manoeuvres` (legs forwards and in reverse into a zone). `objects` holds every
// name the level's objects already took; the group names join it.
class CourseFile {
  public:
    static void read(const LevelJson& top, LevelData& level, std::set<std::string>& objects,
                     const GroundData* ground);

  private:
    static void groups(const LevelJson& top, LevelData& level, std::set<std::string>& objects);
    static void hills(const LevelJson& top, LevelData& level, const GroundData* ground);
    static void manoeuvres(const LevelJson& top, LevelData& level, const GroundData* ground);
};

}  // namespace bl
