/*
 * Checks RoadGraph on small hand-made road sets: routes between two positions, the roads near a
 * position, and whether it is on a road. Roads are written as flat points and routes are flattened
 * back for comparison.
 */
#include <gtest/gtest.h>

#include "scenes/levels/RoadGraph.h"

namespace bl::test {
namespace {

// The second number of each point becomes z, and the height is 0. One width serves the whole road.
RoadData road(std::vector<glm::vec2> points, float width = 8.0f, bool closed = false) {
    RoadData r;
    for (const auto& p : points) r.points.push_back({glm::vec3(p.x, 0.0f, p.y), width});
    r.closed = closed;
    return r;
}

std::vector<glm::vec2> plan(const std::vector<RoadPoint>& route) {
    std::vector<glm::vec2> out;
    // Rounded to centimetres: the ends are projections.
    for (const auto& p : route)
        out.push_back(glm::round(glm::vec2(p.position.x, p.position.z) * 100.0f) / 100.0f);
    return out;
}

// An L of two roads meeting at (0, 100), and a separate road far east.
std::vector<RoadData> town() {
    return {road({{0, 0}, {0, 100}}), road({{0, 100}, {100, 100}}), road({{300, 0}, {300, 50}})};
}

TEST(RoadGraphTest, RoutesRunAlongTheRoadsThroughSharedPoints) {
    const RoadGraph g(town());
    // Ends off the road are moved onto it: (1, 10) becomes (0, 10), and (60, 98) becomes (60,
    // 100).
    EXPECT_EQ(plan(g.route({1, 0, 10}, {60, 0, 98})),
              (std::vector<glm::vec2>{{0, 10}, {0, 100}, {60, 100}}));
    // Backwards along the same road: the roads go both ways.
    EXPECT_EQ(plan(g.route({80, 0, 100}, {0, 0, 40})),
              (std::vector<glm::vec2>{{80, 100}, {0, 100}, {0, 40}}));
    EXPECT_EQ(plan(g.route({0, 0, 10}, {0, 0, 50})), (std::vector<glm::vec2>{{0, 10}, {0, 50}}));
}

TEST(RoadGraphTest, NoRouteBetweenRoadsThatShareNoPoint) {
    const RoadGraph g(town());
    EXPECT_TRUE(g.route({0, 0, 10}, {300, 0, 20}).empty());
    EXPECT_TRUE(RoadGraph().route({0, 0, 0}, {1, 0, 1}).empty());
}

TEST(RoadGraphTest, AClosedLoopTakesTheShorterWayRound) {
    const RoadGraph g({road({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 10.0f, true)});
    // Over the closing side the way is 90 + 10 = 100 m; the other way round is 300 m.
    EXPECT_EQ(plan(g.route({0, 0, 10}, {10, 0, 100})),
              (std::vector<glm::vec2>{{0, 10}, {0, 100}, {10, 100}}));
}

TEST(RoadGraphTest, OnRoadIsWithinHalfTheWidthThere) {
    const RoadGraph g({road({{0, 0}, {0, 100}}, 8.0f)});
    EXPECT_TRUE(g.onRoad({3.9f, 0, 50}));
    EXPECT_FALSE(g.onRoad({4.1f, 0, 50}));
    // The margin adds to the half width: 4 + 0.5 = 4.5 m.
    EXPECT_TRUE(g.onRoad({4.1f, 0, 50}, 0.5f));
    EXPECT_FALSE(g.onRoad({0, 0, 105}));
    const auto spot = g.nearest({6, 3, 25});
    ASSERT_TRUE(spot);
    // Height is ignored: x alone gives 6. `along` is a fraction of the segment, 25 of 100 m.
    EXPECT_FLOAT_EQ(spot->distance, 6.0f);
    EXPECT_FLOAT_EQ(spot->along, 0.25f);
}

}  // namespace
}  // namespace bl::test
