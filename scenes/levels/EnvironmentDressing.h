#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace bl {

class GameObject;
class LevelMeshes;
struct EnvironmentData;

// The parts of an environment that are made rather than placed: the ground with its collider,
// the buildings of its blocks, the far skyline and the sun. Deterministic: the same file always
// gives the same place.
class EnvironmentDressing {
  public:
    static void ground(const EnvironmentData& env, GameObject& root, LevelMeshes& meshes);
    static void blocks(const EnvironmentData& env, GameObject& root, LevelMeshes& meshes);
    static void skyline(const EnvironmentData& env, GameObject& root, LevelMeshes& meshes);
    static void sun(const EnvironmentData& env, GameObject& root);
    // A number in [0, 1) from a seed and an index, the same on every machine.
    static float noise(int seed, int index);

  private:
    static std::shared_ptr<Mesh> skylineMesh(const EnvironmentData& env);
    static void outskirts(const EnvironmentData& env, GameObject& root, LevelMeshes& meshes);
};

}  // namespace bl
