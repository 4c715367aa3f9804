/*
 * Turns the registered cameras, renderers, lights and particle systems into a RenderFrame for a
 * backend. render() and capture() go through buildFrame() to frameFor(), which orders the cameras
 * and lets collect() cull and sort the items of each. When the backend reads no frames, render()
 * only marks the stats as pending, and lastStats() walks the scene later to fill them. That walk
 * needs the component lists, so shutdown() asks for the stats before clearing them.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/FrustumPlanes.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderScale.h"
#include "platform/render/ShadowCasters.h"

namespace bl {

// A null argument becomes the null backend, so backend_ can be used without a check.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

// The clamp keeps quality_ a valid index for the table in viewDistanceScale(); 9 becomes 5.
void RenderSystem::setQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    quality_ = std::clamp(level, 0, kQualityLevels - 1);
}

void RenderSystem::setRenderScale(int percent) {
    scale_ = RenderScale::clamp(percent);
}

// Only levels 0 and 1 shorten the view: a cull distance of 500 becomes 300 at level 0 and 400 at
// level 1.
float RenderSystem::viewDistanceScale() const {
    static constexpr float kScale[kQualityLevels] = {0.6f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f};
    return kScale[quality_];
}

// The caller sets pass.size first, because the aspect ratio comes from it. Stats are added to, not
// reset, so they sum over all cameras.
void RenderSystem::collect(Camera& camera, CameraPass& pass, RenderStats& stats) const {
    const float aspect = pass.size.y > 0 ? static_cast<float>(pass.size.x) / pass.size.y : 1.0f;
    pass.view = camera.viewMatrix();
    pass.projection = camera.projectionMatrix(aspect);
    pass.position = camera.transform().position();
    pass.right = camera.transform().right();
    pass.up = camera.transform().up();
    pass.background = camera.backgroundColor();
    pass.clearColor = camera.clearsColor();
    pass.target = camera.targetTexture();
    const FrustumPlanes planes = FrustumPlanes::of(pass.projection * pass.view);
    const float distanceScale = viewDistanceScale();
    for (MeshRenderer* r : renderers_.items()) {
        // Renderers with nothing to draw are skipped without counting as culled.
        if (!r->mesh() || r->sharedMaterials().empty()) continue;
        const GameObject& go = r->gameObject();
        const int layer = go.layer();
        // A layer the camera leaves out costs no bounds.
        if (layer >= 0 && layer < 32 && !(camera.cullingMask() & (1u << layer))) {
            ++stats.culled;
            continue;
        }
        const Bounds b = r->bounds();
        const float distance = glm::length(b.center() - pass.position);
        // Distance is measured to the centre of the box, so a large mesh goes as a whole once its
        // centre is too far away.
        if (distance > camera.cullDistance(layer) * distanceScale || planes.excludes(b)) {
            ++stats.culled;
            continue;
        }
        const glm::mat4& model = r->transform().localToWorld();
        const auto& subs = r->mesh()->submeshes();
        for (std::uint32_t s = 0; s < subs.size(); ++s) {
            const Material* m = r->drawnMaterial(s);
            // meshRef shares ownership, so the mesh stays alive as long as the item; the material
            // is a plain pointer without that protection.
            DrawItem item{r->mesh().get(), r->mesh(), m, s, model, distance};
            (m->blend() == Material::Blend::Transparent ? pass.transparent : pass.opaque)
                .push_back(std::move(item));
            // Counts sub-meshes, while culled counts renderers: a mesh of three parts adds 3 here
            // but only 1 when left out.
            ++stats.drawn;
        }
    }
    // Groups items that share a material, then a mesh, to keep state changes few. The order is by
    // address and means nothing beyond the grouping.
    std::stable_sort(
        pass.opaque.begin(), pass.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
        });
    // Blending needs what lies behind to be drawn first. Parts of one renderer have equal
    // distances, and the stable sort keeps them in sub-mesh order.
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    // Particle systems are not culled, so each live one is listed and counted once per camera.
    for (ParticleSystem* p : particleSystems_.items()) {
        if (p->particles().empty()) continue;
        pass.particles.push_back(p);
        stats.particles += static_cast<int>(p->particles().size());
    }
}

RenderFrame RenderSystem::frameFor(glm::ivec2 size, bool forPixels, RenderStats& stats) const {
    RenderFrame frame;
    frame.size = size;
    frame.scalePercent = scale_;
    frame.settings = settings_;
    // The first registered light acts as the sun; without lights the SunLight defaults stay.
    if (!lights_.items().empty()) {
        const Light& sun = *lights_.items().front();
        frame.sun.direction = sun.transform().forward();
        frame.sun.color = sun.color * sun.intensity;
    }
    stats = RenderStats{};
    // Sorts a copy, because mainCamera() settles equal depths by the order of registration.
    std::vector<Camera*> order = cameras_.items();
    // Render targets first (the window may show them), then by depth.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
        if (ta != tb) return ta;
        return a->depth() < b->depth();
    });
    // Null when no shadows are wanted, so the comparison in the loop then matches no camera.
    const Camera* main = forPixels && shadows_ ? mainCamera() : nullptr;
    for (Camera* c : order) {
        CameraPass pass;
        if (c == main) {
            pass.shadowed = true;
            frame.shadow = ShadowCasters(*c, viewDistanceScale())
                               .collect(frame.sun.direction, renderers_.items());
        }
        pass.size = c->targetTexture()
                        ? glm::ivec2(c->targetTexture()->width(), c->targetTexture()->height())
                        : size;
        collect(*c, pass, stats);
        frame.passes.push_back(std::move(pass));
        ++stats.cameras;
    }
    // The painter runs only for frames that will be drawn; otherwise the overlay stays empty and
    // its quad count is 0.
    if (overlay_ && forPixels) overlay_(frame.overlay, size);
    stats.overlayQuads = static_cast<int>(frame.overlay.quadCount());
    return frame;
}

// Writes the stats directly, so any pending work is settled; a capture therefore replaces the
// stats too.
RenderFrame RenderSystem::buildFrame(glm::ivec2 size, bool forPixels) {
    statsPending_ = false;
    return frameFor(size, forPixels, stats_);
}

// Pending stats are worked out once from the present scene, then returned unchanged until another
// frame is rendered or built.
const RenderStats& RenderSystem::lastStats() const {
    if (statsPending_) {
        frameFor(screen_, false, stats_);
        statsPending_ = false;
    }
    return stats_;
}

void RenderSystem::render() {
    if (!backend_->readsFrames()) {
        // Headless: nothing looks at the frame, and collecting it was most of a frame's cost.
        backend_->draw(RenderFrame{});
        statsPending_ = true;
        return;
    }
    backend_->draw(buildFrame(screen_, backend_->drawsPixels()));
}

bool RenderSystem::capture(Bitmap& out, std::string& error) {
    RenderBackend* target = backend_.get();
    if (!target->drawsPixels()) {
        // The offscreen backend is made on the first capture and reused. If the factory fails,
        // offscreen_ stays null and the next capture tries again.
        if (!offscreen_ && offscreenFactory_) offscreen_ = offscreenFactory_(error);
        if (!offscreen_) {
            // Keeps the factory's own message when it left one.
            if (error.empty()) error = "no GL context in this run";
            return false;
        }
        target = offscreen_.get();
    }
    const RenderFrame frame = buildFrame(screen_, true);
    return target->capture(frame, out, error);
}

void RenderSystem::shutdown() {
    lastStats();  // the last frame's stats outlive the scene, as with a backend that reads frames
    renderers_.clear();
    cameras_.clear();
    lights_.clear();
    particleSystems_.clear();
    offscreen_.reset();
}

// The first window camera tagged MainCamera wins at once, whatever its depth. Otherwise the
// highest depth wins, the earlier registered one on a tie. Null when no camera draws to the
// window.
Camera* RenderSystem::mainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras_.items()) {
        if (c->targetTexture()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!best || c->depth() > best->depth()) best = c;
    }
    return best;
}

// Tests boxes of the registered renderers, not the items of a frame, so it works even when none
// was collected. Null without a main camera or a hit.
GameObject* RenderSystem::pick(const glm::vec2& pixel) const {
    Camera* cam = mainCamera();
    if (!cam) return nullptr;
    const Ray ray = cam->screenPointToRay(pixel, screen_);
    GameObject* hit = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (MeshRenderer* r : renderers_.items()) {
        if (auto t = r->bounds().intersectRay(ray.origin, ray.direction); t && *t < nearest) {
            nearest = *t;
            hit = &r->gameObject();
        }
    }
    return hit;
}

}  // namespace bl
