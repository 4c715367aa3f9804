#pragma once

#include <glm/glm.hpp>
#include <string>

namespace bl {

class GameObject;

// The people of the stops: a head, a body and two legs ("legL", "legR", swinging from the hip)
// in the colours given. A walker has an animator whose one state carries it from `from` to `to`
// in `seconds`, legs swinging, then standing; a stander has none.
class StopPeople {
  public:
    struct Look {
        glm::vec4 shirt, trousers;
    };

    static GameObject& person(GameObject& parent, const std::string& name, const Look& look);
    static GameObject& walker(GameObject& parent, const std::string& name, const Look& look,
                              const glm::vec3& from, const glm::vec3& to, float seconds);
    // The mechanic: states "stand", "crouch" (on "Crouch") and "idle" (on "idle", from crouch).
    static GameObject& mechanic(GameObject& parent, const glm::vec3& at, float heading);
};

}  // namespace bl
