#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <vector>

namespace bl {

class GameObject;

// The people of the stops: a head, a body and two legs ("legL", "legR", swinging from the hip)
// in the colours given. A walker has an animator whose one state carries it along its route,
// legs swinging while it moves and still while it stands; a stander has none.
class StopPeople {
  public:
    struct Look {
        glm::vec4 shirt, trousers;
    };
    // Where the person is at `time`; between two points it walks, at the same point it stands.
    struct Point {
        glm::vec3 at;
        float time;
    };
    // The route, and the time span in which the person is there at all: a boarder goes out of
    // sight once inside the door, an alighting one comes into sight there.
    struct Route {
        std::vector<Point> points;
        float shownFrom = 0.0f;
        float shownUntil = std::numeric_limits<float>::infinity();
    };

    static GameObject& person(GameObject& parent, const std::string& name, const Look& look);
    static GameObject& walker(GameObject& parent, const std::string& name, const Look& look,
                              const Route& route);
    static GameObject& walker(GameObject& parent, const std::string& name, const Look& look,
                              const glm::vec3& from, const glm::vec3& to, float seconds);
    // The mechanic: states "stand", "crouch" (on "Crouch") and "idle" (on "idle", from crouch).
    static GameObject& mechanic(GameObject& parent, const glm::vec3& at, float heading);
};

}  // namespace bl
