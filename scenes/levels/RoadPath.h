#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "scenes/levels/RoadData.h"
#include "scenes/levels/RoadGraph.h"

namespace bl {

class GameObject;

// The road network of a built level, on its "Road" object: every centre polyline with its widths
// (the level's own roads and its environment's) and the graph joining them, for the autopilot.
class RoadPath : public Behaviour {
  public:
    void setRoads(std::vector<RoadData> roads);
    const std::vector<RoadData>& roads() const { return roads_; }
    const RoadGraph& graph() const { return graph_; }

    // Centre-line points from `from` to the road point nearest `to`; empty when no road joins
    // them.
    std::vector<RoadPoint> route(const glm::vec3& from, const glm::vec3& to) const {
        return graph_.route(from, to);
    }
    // The same to a zone's position.
    std::vector<RoadPoint> routeTo(const glm::vec3& from, const GameObject& zone) const;
    // How far a place is from the nearest centre line (infinity without roads).
    float distanceFromRoad(const glm::vec3& p) const;

  private:
    std::vector<RoadData> roads_;
    RoadGraph graph_;
};

}  // namespace bl
