#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "scenes/levels/Placement.h"

namespace bl {

// The life of a place: moving traffic on closed lanes, waiting passengers, bystanders,
// soldiers, radio zones, ground patches and dressing switches. Read from the `ambient`
// section of an environment or level file.
struct AmbientData {
    struct Lane {
        std::string name;
        std::vector<glm::vec2> points;  // x, z; the last joins the first
    };
    struct Vehicle {
        std::string kind;  // "car" or "bus"
        std::string lane;
        int start = 0;  // the waypoint it starts on
        float speed = 10.0f;
        glm::vec3 color{0.8f, 0.2f, 0.2f};
    };
    struct TrafficSet {
        std::string name;
        bool active = true;
        std::vector<Vehicle> vehicles;
    };
    struct Crowd {
        std::string name;
        Placement placement;
        int count = 4;
    };
    struct Actor {
        std::string name;
        Placement placement;
        std::string animation;
    };
    struct Box {
        std::string name;
        glm::vec3 position{0.0f};
        glm::vec3 size{1.0f};
    };
    struct Patch {
        std::string name;
        glm::vec2 center{0.0f};
        glm::vec2 size{1.0f};
        std::vector<std::string> textures;
    };
    struct Switch {
        std::string name;
        std::vector<std::string> objects;  // "" leaves an entry empty
    };

    std::vector<Lane> lanes;
    std::vector<TrafficSet> traffic;
    std::vector<Crowd> passengers;
    std::vector<Actor> bystanders;
    std::vector<Actor> soldiers;
    std::vector<Box> radio;
    std::vector<Patch> grounds;
    std::vector<Switch> switches;  // each entry's objects: its `aa`
    std::vector<Switch> perLevel;  // each entry's objects: its `levels`

    bool empty() const {
        return lanes.empty() && traffic.empty() && passengers.empty() && bystanders.empty() &&
               soldiers.empty() && radio.empty() && grounds.empty() && switches.empty() &&
               perLevel.empty();
    }
};

}  // namespace bl
