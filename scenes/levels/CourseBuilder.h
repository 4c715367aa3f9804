#pragma once

namespace bl {

class GameObject;
class LevelMeshes;
struct LevelData;

// Builds a level's course parts under its root: the hills (solid, drivable, their zones' ground
// marks laid on the slope) and the groups (objects moved under one named root each).
class CourseBuilder {
  public:
    // After the zones, so their ground marks can follow the hills.
    static void hills(const LevelData& level, GameObject& root, LevelMeshes& meshes);
    // Last, once every object a group names exists.
    static void groups(const LevelData& level, GameObject& root);
};

}  // namespace bl
