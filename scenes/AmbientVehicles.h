#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace bl {

class GameObject;

// The towns' moving traffic: a car or a garage bus on a body that floats at the lane height
// (no gravity, no turning by contacts), a solid box collider and its tires as children.
class AmbientVehicles {
  public:
    static constexpr float kLaneHeight = 1.0f;  // the origin above the ground, as the waypoints

    struct Made {
        GameObject* vehicle = nullptr;
        std::vector<GameObject*> tires;
    };

    static Made car(GameObject& parent, const std::string& name, const glm::vec3& color);
    static Made bus(GameObject& parent, const std::string& name, int look);
};

}  // namespace bl
