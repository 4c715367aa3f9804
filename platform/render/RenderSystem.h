#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/ComponentList.h"
#include "platform/core/EngineSystem.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"

namespace bl {

class Camera;
class GameObject;
class Light;
class MeshRenderer;
class ParticleSystem;

// Collects what the enabled cameras see each frame and hands it to the backend. Culling,
// ordering and stats happen here, so the null backend keeps the same state as the GL one. A
// backend that reads no frame (the null one) gets none: the stats of the scene as it stands are
// then worked out when asked for, the same as the last frame would have given.
class RenderSystem : public EngineSystem {
  public:
    using OverlayPainter = std::function<void(OverlayList& list, glm::ivec2 screen)>;
    using BackendFactory = std::function<std::unique_ptr<RenderBackend>(std::string& error)>;
    static constexpr int kQualityLevels = 6;

    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderSystem() override;

    RenderBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<RenderBackend> backend);
    // For screenshots in runs whose backend draws nothing: makes an offscreen GL backend on demand.
    void setOffscreenFactory(BackendFactory factory) { offscreenFactory_ = std::move(factory); }

    glm::ivec2 screenSize() const { return screen_; }
    void setScreenSize(glm::ivec2 size) { screen_ = size; }
    RenderSettings& settings() { return settings_; }

    int qualityLevel() const { return quality_; }
    // Levels 0 to 5; low levels shorten view distances. Expensive changes are applied at once
    // either way (there is no deferred state to apply later).
    void setQualityLevel(int level, bool applyExpensiveChanges = true);
    float viewDistanceScale() const;

    int renderScale() const { return scale_; }
    // Percent of the window's resolution drawn (50 to 100), for weak machines.
    void setRenderScale(int percent);
    bool shadows() const { return shadows_; }
    // Sun shadows on the main camera's view; off saves a depth pass per frame.
    void setShadows(bool on) { shadows_ = on; }

    void setOverlayPainter(OverlayPainter painter) { overlay_ = std::move(painter); }

    void render() override;
    void shutdown() override;
    // `forPixels`: a backend will draw it, so it gets the overlay and the shadow pass.
    RenderFrame buildFrame(glm::ivec2 size, bool forPixels);
    // The current scene and overlay drawn offscreen at the window size.
    bool capture(Bitmap& out, std::string& error);
    const RenderStats& lastStats() const;

    Camera* mainCamera() const;
    // The nearest active renderer's object under a window pixel, by renderer bounds.
    GameObject* pick(const glm::vec2& pixel) const;

    ComponentList<MeshRenderer>& renderers() { return renderers_; }
    ComponentList<Camera>& cameras() { return cameras_; }
    ComponentList<Light>& lights() { return lights_; }
    ComponentList<ParticleSystem>& particleSystems() { return particleSystems_; }

  private:
    void collect(Camera& camera, CameraPass& pass, RenderStats& stats) const;
    RenderFrame frameFor(glm::ivec2 size, bool forPixels, RenderStats& stats) const;

    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<RenderBackend> offscreen_;
    BackendFactory offscreenFactory_;
    glm::ivec2 screen_{1280, 720};
    RenderSettings settings_;
    int quality_ = 3;
    int scale_ = 100;
    bool shadows_ = true;
    OverlayPainter overlay_;
    mutable RenderStats stats_;
    mutable bool statsPending_ = false;  // frames went unread since the stats were worked out
    ComponentList<MeshRenderer> renderers_;
    ComponentList<Camera> cameras_;
    ComponentList<Light> lights_;
    ComponentList<ParticleSystem> particleSystems_;
};

}  // namespace bl
