#pragma once

#include <glm/glm.hpp>

namespace bl {

// The sun's orthographic box for the shadow map: a fixed-size square in the sun's view around
// a point ahead of the camera, so it covers what the camera sees near it. Its centre moves in
// whole shadow-map texels, which keeps shadow edges still while the camera moves.
struct ShadowFrustum {
    static constexpr int kMapSize = 2048;       // texels per side
    static constexpr float kRadius = 60.0f;     // half the box's side, metres
    static constexpr float kAhead = 40.0f;      // the box's centre along the view
    static constexpr float kSunReach = 250.0f;  // casters this far towards the sun still count

    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    float texel = 0.0f;  // world size of one texel

    static ShadowFrustum fit(const glm::vec3& eye, const glm::vec3& forward,
                             const glm::vec3& sunDirection);
    glm::mat4 viewProjection() const { return projection * view; }
};

}  // namespace bl
