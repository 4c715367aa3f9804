/*
 * Keeps a level's roads together with the graph built from them and passes route and distance
 * questions to that graph.
 */
#include "scenes/levels/RoadPath.h"

#include <limits>

#include "platform/core/GameObject.h"

namespace bl {

// Replaces both members together; the graph is built from the stored list, so it must come second.
void RoadPath::setRoads(std::vector<RoadData> roads) {
    roads_ = std::move(roads);
    graph_ = RoadGraph(roads_);
}

std::vector<RoadPoint> RoadPath::routeTo(const glm::vec3& from, const GameObject& zone) const {
    return graph_.route(from, zone.transform().position());
}

float RoadPath::distanceFromRoad(const glm::vec3& p) const {
    const auto spot = graph_.nearest(p);
    return spot ? spot->distance : std::numeric_limits<float>::infinity();
}

}  // namespace bl
