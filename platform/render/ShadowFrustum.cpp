#include "platform/render/ShadowFrustum.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace bl {

namespace {

// The sun's view turns with the sun only, never with the camera.
glm::mat4 sunView(const glm::vec3& sunDirection) {
    const glm::vec3 d = glm::normalize(sunDirection);
    const glm::vec3 up = std::abs(d.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::lookAt(glm::vec3(0.0f), d, up);
}

}  // namespace

ShadowFrustum ShadowFrustum::fit(const glm::vec3& eye, const glm::vec3& forward,
                                 const glm::vec3& sunDirection) {
    ShadowFrustum f;
    f.view = sunView(sunDirection);
    f.texel = 2.0f * kRadius / static_cast<float>(kMapSize);
    const glm::vec3 centre = glm::vec3(f.view * glm::vec4(eye + forward * kAhead, 1.0f));
    const glm::vec2 snapped = glm::floor(glm::vec2(centre) / f.texel) * f.texel;
    // The view looks down -Z: depth along the sun is -z.
    const float depth = -centre.z;
    f.projection = glm::ortho(snapped.x - kRadius, snapped.x + kRadius, snapped.y - kRadius,
                              snapped.y + kRadius, depth - kRadius - kSunReach, depth + kRadius);
    return f;
}

}  // namespace bl
