#pragma once

#include "scenes/levels/EnvironmentData.h"
#include "scenes/levels/LevelData.h"

namespace bl {

class Engine;
class GameObject;
class LevelLayout;

// Turns a level or environment file into scene objects under a root the scene made, with the
// names and tags the file gives:
//   level root: "Road" (asphalt, RoadPath of all roads; children "Kerbs", "CentreLine"),
//   "SpawnPoint", "Zones"/<zone name> (trigger box, tag, behaviour from `ZoneBehaviours`),
//   <traffic set name>/"car<i>", <path name>/"WP<i>", "Coins"/"coin<i>" (tag "coin"),
//   "Props"/<prop name>, and a `LevelLayout` on the root.
//   environment root: "Ground" (collider, top at y = 0), "Road", "Buildings", "Skyline",
//   "Props", "Sun".
// A zone behaviour that is not registered, or that fails while attaching, is one error line
// naming the file and the zone; the rest of the level is still built.
class LevelBuilder {
  public:
    static LevelLayout& build(const LevelData& level, GameObject& levelRoot, Engine& engine);
    static void buildEnvironment(const EnvironmentData& env, GameObject& envRoot, Engine& engine);
};

}  // namespace bl
