#pragma once

#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/RenderFrame.h"

namespace bl {

class Camera;
class MeshRenderer;

// Fills the sun's pass for a camera: its box, and the opaque parts the camera could show that
// lie in it (out of view too: their shadows can reach into it).
class ShadowCasters {
  public:
    // Flat parts (thinner than this) lying at the ground cast nothing anyone could see.
    static constexpr float kFlat = 0.1f;
    static constexpr float kNearGround = 0.3f;

    ShadowCasters(const Camera& camera, float viewDistanceScale)
        : camera_(camera), distanceScale_(viewDistanceScale) {}

    ShadowPass collect(const glm::vec3& sunDirection,
                       const std::vector<MeshRenderer*>& renderers) const;

  private:
    bool seen(const MeshRenderer& r, const Bounds& b) const;

    const Camera& camera_;
    float distanceScale_;
};

}  // namespace bl
