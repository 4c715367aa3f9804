/*
 * Turns a frame description into OpenGL calls, either for the window or for a bitmap. `draw` and
 * `capture` both go through `drawScaled`, which picks the resolution and sets `viewport_`, and
 * then `drawTo`, which renders the shadow map, runs the camera passes and finishes with the
 * overlay. The lit program draws meshes, the sprite program draws particles and overlay, and the
 * last two share one vertex buffer that is refilled for each use. Methods depend on GL state left
 * by their callers, such as the current program and the depth mask, so their order matters.
 */
#include "platform/render/GlRenderBackend.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GlMemoryQuery.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderScale.h"
#include "platform/render/ShadowFrustum.h"

namespace bl {

namespace {

// Position (3), uv (2), colour (4).
constexpr int kSpriteFloats = 9;
// Units 0 and 1 hold the material's textures.
constexpr int kShadowUnit = 2;

// The order of the values must match the attribute offsets set in the constructor and the division
// by kSpriteFloats wherever vertices are counted.
void pushSpriteVertex(std::vector<float>& out, const glm::vec3& p, const glm::vec2& uv,
                      const glm::vec4& c) {
    out.insert(out.end(), {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

// Colour blends by the source's alpha; alpha itself composites "over", so what is drawn on an
// opaque background stays opaque.
void blendOver() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Each member built here creates GL objects, so the context must be current before construction. A
// shader that fails to compile or link throws out of this constructor.
GlRenderBackend::GlRenderBackend(SdlWindow* window) : window_(window) {
    lit_ = std::make_unique<GlShader>(GlShaderSources::kLitVertex, GlShaderSources::kLitFragment);
    sprite_ = std::make_unique<GlShader>(GlShaderSources::kSpriteVertex,
                                         GlShaderSources::kSpriteFragment);
    meshes_ = std::make_unique<GlMeshCache>();
    textures_ = std::make_unique<GlTextureCache>();
    scaled_ = std::make_unique<GlScaledTarget>();
    shadowMap_ = std::make_unique<GlShadowMap>();
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    // One vertex takes 9 floats, 36 bytes: position at byte 0, uv at 12, colour at 20. The vertex
    // array remembers this layout and the buffer's name, so `uploadSprites` may reallocate the
    // buffer's storage later without setting the attributes again.
    const GLsizei stride = kSpriteFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    graphicsMemoryMB_ = queryGraphicsMemory();
}

GlRenderBackend::~GlRenderBackend() {
    glDeleteBuffers(1, &spriteVbo_);
    glDeleteVertexArrays(1, &spriteVao_);
}

// Returns null when the window cannot be opened, with `error` handed to `SdlWindow::open` for the
// reason; a shader failure still arrives as an exception.
std::unique_ptr<GlRenderBackend> GlRenderBackend::createOffscreen(int width, int height,
                                                                  std::string& error) {
    WindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    o.offscreenDriver = std::getenv("DISPLAY") == nullptr;
    auto window = SdlWindow::open(o, error);
    if (!window) return nullptr;
    auto backend = std::make_unique<GlRenderBackend>(window.get());
    // Moving the pointer does not move the window itself, so the raw `window_` taken by the
    // constructor stays valid.
    backend->ownedWindow_ = std::move(window);
    return backend;
}

std::string GlRenderBackend::renderer() const {
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // `glGetString` may return null, from which a std::string must not be built.
    return r ? r : "";
}

int GlRenderBackend::queryGraphicsMemory() const {
    return GlMemoryQuery::graphicsMemoryMB(window_ ? window_->handle() : nullptr);
}

void GlRenderBackend::draw(const RenderFrame& frame) {
    // Framebuffer 0 is the window's own.
    drawScaled(frame, 0);
}

// Chooses between drawing straight into `target` and going through the smaller framebuffer.
// `viewport_` has to be set before `drawTo`, since the window's passes and the overlay both read
// it.
void GlRenderBackend::drawScaled(const RenderFrame& frame, GLuint target) {
    const glm::ivec2 low = RenderScale::scaled(frame.size, frame.scalePercent);
    const GLuint fbo = low == frame.size ? 0 : scaled_->framebuffer(low);
    if (!fbo) {
        // Full size, or the driver cannot make the smaller target: draw straight in.
        viewport_ = frame.size;
        drawTo(frame, target);
        return;
    }
    viewport_ = low;
    drawTo(frame, fbo);
    scaled_->blitUp(low, frame.size, target);
}

// Renders into a temporary framebuffer of the frame's full size and reads it back. `out` is
// written only when that framebuffer is complete; otherwise it is left as it was and `error` is
// set.
bool GlRenderBackend::capture(const RenderFrame& frame, Bitmap& out, std::string& error) {
    const int w = frame.size.x, h = frame.size.y;
    if (w <= 0 || h <= 0) {
        error = "nothing to capture at size 0";
        return false;
    }
    GLuint fbo = 0, color = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        drawScaled(frame, fbo);
        // Drawing can leave another framebuffer bound, for instance when the last pass renders
        // into a texture, so the one to read is bound again.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        out.width = w;
        out.height = h;
        out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
        // Rows must arrive without padding, because the code below steps through them at exactly w
        // * 4 bytes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
        // The window shows colour only; a cleared or blended alpha below 1 would make the
        // picture lighter than the window in any viewer that honours it.
        for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
        // GL rows start at the bottom.
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        // Swaps rows from both ends towards the middle: with h = 5, row 0 trades with 4 and 1 with
        // 3, while row 2 stays.
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(out.rgba.begin() + y * row, out.rgba.begin() + (y + 1) * row,
                             out.rgba.begin() + (h - 1 - y) * row);
    } else {
        error = "offscreen framebuffer is incomplete";
    }
    // Both outcomes reach this cleanup, so the temporary objects are freed on failure as well.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &fbo);
    return complete;
}

// Sets the depth and culling state afresh for every frame, as `drawOverlay` leaves culling off.
// The shadow map comes first because the passes sample it and `useShadow` reads `shadowDrawn_`.
void GlRenderBackend::drawTo(const RenderFrame& frame, GLuint windowFramebuffer) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise in world axes; the view's Z flip mirrors that on screen.
    glFrontFace(GL_CW);
    // Nothing casting: nothing to draw or look up.
    shadowDrawn_ = frame.shadow.enabled && !frame.shadow.casters.empty() &&
                   shadowMap_->render(frame.shadow, *meshes_);
    bool windowCleared = false;
    for (const CameraPass& pass : frame.passes) {
        drawPass(frame, pass, windowFramebuffer);
        windowCleared = windowCleared || (!pass.target && pass.clearColor);
    }
    // A pass that draws to the window without clearing colour still counts as drawing it, so the
    // default background appears only when every pass has a texture target or there are no passes.
    if (!windowCleared && std::none_of(frame.passes.begin(), frame.passes.end(),
                                       [](const CameraPass& p) { return !p.target; })) {
        // No camera draws the window: show the background, as an empty scene would.
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        glViewport(0, 0, viewport_.x, viewport_.y);
        glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    drawOverlay(frame);
    // Frees the copies of dead meshes and textures on every 300th frame, about every five seconds
    // at 60 frames a second. Captures count too, since they also come through here.
    if (++frames_ % 300 == 0) {
        meshes_->purge();
        textures_->purge();
    }
}

// Draws one camera in the order opaque, particles, transparent, so that blended things mix with
// the solid scene already behind them. Passes with a texture target use their own size; the others
// use `viewport_`.
void GlRenderBackend::drawPass(const RenderFrame& frame, const CameraPass& pass,
                               GLuint windowFramebuffer) {
    const GLuint fbo = pass.target ? textures_->framebuffer(pass.target) : windowFramebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    const glm::ivec2 size = pass.target ? pass.size : viewport_;
    glViewport(0, 0, size.x, size.y);
    // Clearing depth obeys the depth mask, so writes must be on before either `glClear` below.
    glDepthMask(GL_TRUE);
    if (pass.clearColor) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the colours of earlier passes but drops their depth, so this camera's objects land
        // on top of them.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    lit_->use();
    lit_->set("uViewProjection", pass.projection * pass.view);
    lit_->set("uCameraPosition", pass.position);
    // The direction must not be zero, or normalizing it yields NaN and spoils the lighting.
    lit_->set("uSunDirection", glm::normalize(frame.sun.direction));
    lit_->set("uSunColor", frame.sun.color);
    lit_->set("uAmbient", frame.settings.ambient);
    lit_->set("uFog", frame.settings.fog ? 1 : 0);
    lit_->set("uFogColor", frame.settings.fogColor);
    lit_->set("uFogRange", glm::vec2(frame.settings.fogStart, frame.settings.fogEnd));
    lit_->set("uMainTex", 0);
    lit_->set("uDetailTex", 1);
    useShadow(frame, pass);
    glDisable(GL_BLEND);
    drawItems(frame, pass, pass.opaque);
    blendOver();
    // Blended surfaces are still tested against the opaque depth but do not write their own, so
    // they cannot hide one another; where they overlap, the draw order decides.
    glDepthMask(GL_FALSE);
    drawParticles(pass);
    // `drawParticles` may have switched to the sprite program, and uniforms go to whichever
    // program is current.
    lit_->use();
    drawItems(frame, pass, pass.transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Needs the lit program current. Shadows apply only if the pass asks for them and this frame's map
// was rendered.
void GlRenderBackend::useShadow(const RenderFrame& frame, const CameraPass& pass) {
    const bool on = pass.shadowed && shadowDrawn_;
    lit_->set("uShadows", on ? 1 : 0);
    // Set even with shadows off: a shadow sampler left on unit 0 would share it with an ordinary
    // 2D sampler, and GL rejects draws where two sampler types use one unit.
    lit_->set("uShadowMap", kShadowUnit);
    if (!on) return;
    shadowMap_->bind(kShadowUnit);
    lit_->set("uShadowViewProjection", frame.shadow.viewProjection);
    lit_->set("uShadowTexel", frame.shadow.texel);
    lit_->set("uShadowMapStep", 1.0f / static_cast<float>(ShadowFrustum::kMapSize));
}

// Writes to the current program, so `lit_` must be in use. Every uniform is set each time, which
// keeps values of the previous material from leaking into this one.
void GlRenderBackend::bindMaterial(const Material& m) {
    lit_->set("uColor", m.color());
    lit_->set("uUnlit", m.shader() == "Unlit" ? 1 : 0);
    lit_->set("uMetallic", m.getFloat("_Metallic", 0.0f));
    lit_->set("uGlossiness", m.getFloat("_Glossiness", 0.3f));
    // Without the keyword nothing glows. With it the emission colour is used, or, if the material
    // has none, a quarter of its main colour: 0.8 gives 0.2.
    glm::vec3 emission(0.0f);
    if (m.isKeywordEnabled("_EMISSION"))
        emission = m.hasProperty("_EmissionColor") ? glm::vec3(m.color("_EmissionColor"))
                                                   : glm::vec3(m.color()) * 0.25f;
    lit_->set("uEmission", emission);
    lit_->set("uMainScale", m.textureScale("_MainTex"));
    lit_->set("uDetailScale", m.textureScale("_DetailAlbedoMap"));
    textures_->bind(m.mainTexture(), 0);
    const auto detail = m.texture("_DetailAlbedoMap");
    // The shader samples unit 1 only when this is 1, so whatever that unit holds does not matter
    // for materials without a detail texture.
    lit_->set("uHasDetail", detail ? 1 : 0);
    textures_->bind(detail, 1);
}

// Binds a material or mesh only when it differs from the previous item's, so lists that group
// equal ones cost fewer state changes. `mesh` and `meshRef` must refer to the same mesh: the first
// is compared and gives the index range, the second is what gets bound.
void GlRenderBackend::drawItems(const RenderFrame& /*frame*/, const CameraPass& /*pass*/,
                                const std::vector<DrawItem>& items) {
    const Material* boundMaterial = nullptr;
    const Mesh* boundMesh = nullptr;
    for (const DrawItem& item : items) {
        if (item.material != boundMaterial) {
            bindMaterial(*item.material);
            boundMaterial = item.material;
        }
        if (item.mesh != boundMesh) {
            meshes_->bind(item.meshRef);
            boundMesh = item.mesh;
        }
        lit_->set("uModel", item.model);
        // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2,
        // 1, 1) multiplies them by (0.5, 1, 1). The shader normalizes the result.
        lit_->set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(item.model))));
        GlMeshCache::drawSubMesh(*item.mesh, item.submesh);
    }
    glBindVertexArray(0);
}

// Leaves the sprite vertex array bound for the draw that follows. Each call overwrites the buffer
// from the start, so earlier data must have been drawn already.
void GlRenderBackend::uploadSprites(const std::vector<float>& data) {
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(float));
    if (bytes > spriteCapacity_) {
        // At least doubles, so slow growth does not reallocate every frame: from 3600 bytes, a
        // need of 3636 gives 7200, while a need of 9000 gives 9000.
        spriteCapacity_ = std::max<GLsizeiptr>(bytes, spriteCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, spriteCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
}

// Builds two triangles per particle on the CPU, turned to the camera, and draws those of all
// systems in one call. Blending and the depth mask are the caller's business.
void GlRenderBackend::drawParticles(const CameraPass& pass) {
    if (pass.particles.empty()) return;
    std::vector<float> data;
    for (const ParticleSystem* ps : pass.particles) {
        const float stretch = ps->settings().stretch;
        for (const auto& p : ps->particles()) {
            // These are half extents: with unit camera axes, a particle of size 0.5 is 1 unit
            // across.
            glm::vec3 right = pass.right * p.size, up = pass.up * p.size;
            // The speed check avoids normalizing a near-zero velocity, which has no usable
            // direction.
            if (stretch > 1.0f && glm::length(p.velocity) > 1e-3f) {
                // Speed lines: long along the motion, thin across it.
                const glm::vec3 along = glm::normalize(p.velocity);
                const glm::vec3 toCam = glm::normalize(pass.position - p.position);
                // Comes out near zero when the particle flies straight at or away from the camera;
                // the camera's right axis then takes its place. With size 1 and stretch 4 the quad
                // reaches 4 units each way along the motion and 0.5 to either side.
                const glm::vec3 across = glm::cross(along, toCam);
                up = along * p.size * stretch;
                right = (glm::length(across) > 1e-4f ? glm::normalize(across) : pass.right) *
                        p.size * 0.5f;
            }
            glm::vec4 c = p.color;
            // Full strength for the first half of its life, then a linear fade: at three quarters
            // of the lifetime the factor is 0.5, at the end 0.
            c.a *= std::clamp(2.0f * (1.0f - p.age / p.lifetime), 0.0f, 1.0f);
            const glm::vec3 a = p.position - right - up, b = p.position + right - up,
                            d = p.position + right + up, e = p.position - right + up;
            pushSpriteVertex(data, a, {0, 0}, c);
            pushSpriteVertex(data, b, {1, 0}, c);
            pushSpriteVertex(data, d, {1, 1}, c);
            pushSpriteVertex(data, a, {0, 0}, c);
            pushSpriteVertex(data, d, {1, 1}, c);
            pushSpriteVertex(data, e, {0, 1}, c);
        }
    }
    // Stretched quads can show either side to the camera, so culling would drop some of them. It
    // is turned on again below for the transparent meshes.
    glDisable(GL_CULL_FACE);
    sprite_->use();
    sprite_->set("uMatrix", pass.projection * pass.view);
    sprite_->set("uTexture", 0);
    textures_->bind(nullptr, 0);
    uploadSprites(data);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(data.size() / kSpriteFloats));
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

// Draws the batches in list order with no depth test, so later ones cover earlier ones. All
// vertices are uploaded together and then drawn batch by batch, because each batch has its own
// texture.
void GlRenderBackend::drawOverlay(const RenderFrame& frame) {
    if (frame.overlay.batches().empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    blendOver();
    glViewport(0, 0, viewport_.x, viewport_.y);
    sprite_->use();
    // Uses the frame's full size, not `viewport_`, so overlay positions stay in full-size pixels
    // even when the frame is drawn smaller. Y runs downwards: at 800x600, (0, 0) is the top left
    // corner and (800, 600) the bottom right.
    sprite_->set("uMatrix", glm::ortho(0.0f, static_cast<float>(frame.size.x),
                                       static_cast<float>(frame.size.y), 0.0f));
    sprite_->set("uTexture", 0);
    std::vector<float> data;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;  // first vertex, count per batch
    for (const auto& batch : frame.overlay.batches()) {
        // Taken before the batch's vertices are appended, so the first number is where they start:
        // batches of 6 and 12 vertices give (0, 6) and (6, 12).
        ranges.emplace_back(data.size() / kSpriteFloats, batch.vertices.size());
        for (const OverlayVertex& v : batch.vertices)
            pushSpriteVertex(data, glm::vec3(v.position, 0.0f), v.uv, v.color);
    }
    uploadSprites(data);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        textures_->bind(frame.overlay.batches()[i].texture, 0);
        glBindVertexArray(spriteVao_);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(ranges[i].first),
                     static_cast<GLsizei>(ranges[i].second));
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace bl
