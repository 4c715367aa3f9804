#pragma once

#include <glm/glm.hpp>
#include <string>

namespace bl {

class GameObject;

// The towns' people, made from the stops' figures: bystanders with an animator holding one
// looping state per bystander animation ("Idle", "Cheering", "CheeringA", ...), soldiers with
// a clip player holding one clip per drill ("Idle1", ..., "Walk", "Run", "Burpee", "Bent"),
// and plain waiting passengers (a bystander animator playing "Idle").
class AmbientPeople {
  public:
    static GameObject& bystander(GameObject& parent, const std::string& name, int look);
    static GameObject& soldier(GameObject& parent, const std::string& name);
};

}  // namespace bl
