#pragma once

#include <glm/glm.hpp>

namespace bl {

// The speeds a path-following driver plans with (all m/s): through a turn it will take, on the
// arc it is driving, and the most it may go now so that braking still makes a slower speed
// further on.
struct SpeedPlanner {
    float lateralGrip = 3.0f;   // m/s² of sideways acceleration allowed in turns
    float brakingDecel = 3.0f;  // m/s² used to plan slowing down
    float crawl = 2.0f;         // the slowest planned speed through a turn

    // Through the turn at `b`, coming from `a` and going on to `c`, begun `lead` metres before
    // `b` (no further out than half of either leg, as the neighbouring turns need theirs).
    // Infinity for a straight.
    float cornerSpeed(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float lead) const;
    // On the arc that steering at a point `distance` ahead, `angle` radians off the heading,
    // drives: the turn already begun. Infinity straight ahead.
    float arcSpeed(float distance, float angle) const;
    // The most speed now from which braking at `brakingDecel` reaches `later` within `distance`.
    float approachSpeed(float later, float distance) const;
    // How far braking from `speed` to a standstill takes.
    float brakingDistance(float speed) const;
};

}  // namespace bl
