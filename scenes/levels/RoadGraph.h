#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "scenes/levels/RoadData.h"
#include "scenes/levels/RoadPoint.h"

namespace bl {

// The roads of a level as one graph: every distinct road point is a node (roads that share a
// point meet there), every stretch between two points of a road an edge both ways. Answers where
// the nearest road is and how to get from one place to another along the roads.
class RoadGraph {
  public:
    // The nearest place on a road's centre line.
    struct Spot {
        std::size_t segment = 0;
        float along = 0.0f;     // 0 at the segment's first point, 1 at its second
        glm::vec3 point{0.0f};  // on the centre line, y = 0
        float distance = 0.0f;  // from the asked position, across the ground
        float width = 0.0f;     // the road's full width there
    };
    struct Segment {
        std::size_t from = 0;
        std::size_t to = 0;
        std::size_t road = 0;
    };

    RoadGraph() = default;
    explicit RoadGraph(const std::vector<RoadData>& roads);

    bool empty() const { return segments_.empty(); }
    const std::vector<RoadPoint>& nodes() const { return nodes_; }
    const std::vector<Segment>& segments() const { return segments_; }
    std::optional<Spot> nearest(const glm::vec3& p) const;
    // On the asphalt: no farther from the centre line than half the width there, plus `margin`.
    bool onRoad(const glm::vec3& p, float margin = 0.0f) const;
    // Whether the two segments are joined through the graph.
    bool connected(std::size_t segmentA, std::size_t segmentB) const;
    // The way from `from` to `to` along the roads: the nearest centre-line point of each, with the
    // road points between them, shortest first. Empty when no road joins them (or there is none).
    std::vector<RoadPoint> route(const glm::vec3& from, const glm::vec3& to) const;

  private:
    std::size_t node(const RoadPoint& p);
    std::vector<float> distancesFrom(const Spot& start, std::vector<std::size_t>& previous) const;
    static RoadPoint at(const Spot& s) { return {s.point, s.width}; }

    std::vector<RoadPoint> nodes_;
    std::vector<Segment> segments_;
    std::vector<std::vector<std::pair<std::size_t, float>>> links_;
    std::vector<std::size_t> component_;
};

}  // namespace bl
