#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "platform/render/GlMeshCache.h"
#include "platform/render/GlScaledTarget.h"
#include "platform/render/GlShader.h"
#include "platform/render/GlShadowMap.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlWindow.h"

namespace bl {

// OpenGL 3.3 core. Needs a current context: the window's, or its own hidden one offscreen.
class GlRenderBackend : public RenderBackend {
  public:
    // Draws into the window, whose context must be current; the window outlives the backend.
    explicit GlRenderBackend(SdlWindow* window);
    ~GlRenderBackend() override;
    // A backend with its own hidden context (SDL's offscreen driver when there is no display).
    static std::unique_ptr<GlRenderBackend> createOffscreen(int width, int height,
                                                            std::string& error);

    std::string name() const override { return "gl"; }
    bool drawsPixels() const override { return true; }
    void draw(const RenderFrame& frame) override;
    bool capture(const RenderFrame& frame, Bitmap& out, std::string& error) override;
    int graphicsMemoryMB() const override { return graphicsMemoryMB_; }
    std::string renderer() const;

  private:
    // At the frame's scale: below 100 % through the scaled target, stretched onto `target`.
    void drawScaled(const RenderFrame& frame, GLuint target);
    void drawTo(const RenderFrame& frame, GLuint windowFramebuffer);
    void drawPass(const RenderFrame& frame, const CameraPass& pass, GLuint windowFramebuffer);
    void drawItems(const RenderFrame& frame, const CameraPass& pass,
                   const std::vector<DrawItem>& items);
    void bindMaterial(const Material& material);
    void useShadow(const RenderFrame& frame, const CameraPass& pass);
    void drawParticles(const CameraPass& pass);
    void drawOverlay(const RenderFrame& frame);
    void uploadSprites(const std::vector<float>& data);
    int queryGraphicsMemory() const;

    std::unique_ptr<SdlWindow> ownedWindow_;  // first: destroyed last, after the GL objects
    SdlWindow* window_;
    std::unique_ptr<GlShader> lit_;
    std::unique_ptr<GlShader> sprite_;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlScaledTarget> scaled_;
    std::unique_ptr<GlShadowMap> shadowMap_;
    bool shadowDrawn_ = false;  // this frame's shadow map is ready
    glm::ivec2 viewport_{0};    // where the window's passes and overlay draw this frame
    GLuint spriteVao_ = 0, spriteVbo_ = 0;
    GLsizeiptr spriteCapacity_ = 0;
    long frames_ = 0;
    int graphicsMemoryMB_ = 0;
};

}  // namespace bl
