#pragma once

#include <epoxy/gl.h>

#include <memory>

#include "platform/render/GlMeshCache.h"
#include "platform/render/GlShader.h"
#include "platform/render/RenderFrame.h"

namespace bl {

// The sun's depth map: a depth texture and its framebuffer, made on the first frame with
// shadows and kept, and the depth-only program that fills it.
class GlShadowMap {
  public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Draws the casters into the map; false (and nothing drawn) when the driver cannot make it.
    bool render(const ShadowPass& pass, GlMeshCache& meshes);
    // The depth texture, set up for comparison sampling, on texture unit `unit`.
    void bind(int unit) const;

  private:
    bool make();
    void release();

    std::unique_ptr<GlShader> depthOnly_;
    GLuint fbo_ = 0, texture_ = 0;
    bool failed_ = false;
};

}  // namespace bl
