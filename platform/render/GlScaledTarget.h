#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace bl {

// A colour and depth framebuffer drawn at a lowered resolution and blitted up to the window;
// kept between frames and remade only when the size changes.
class GlScaledTarget {
  public:
    GlScaledTarget() = default;
    ~GlScaledTarget();
    GlScaledTarget(const GlScaledTarget&) = delete;
    GlScaledTarget& operator=(const GlScaledTarget&) = delete;

    // The framebuffer at `size`, or 0 when the driver cannot make one.
    GLuint framebuffer(glm::ivec2 size);
    // Stretches what was drawn at `from` over `to` of the `target` framebuffer.
    void blitUp(glm::ivec2 from, glm::ivec2 to, GLuint target) const;

  private:
    void release();

    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace bl
