#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Ray.h"
#include "platform/render/Texture.h"

namespace bl {

class RenderSystem;

// Every enabled camera draws, in depth order; one with a target texture draws into it instead
// of the window. Looks along its object's +Z with +Y up.
class Camera : public Behaviour {
  public:
    static constexpr int kLayers = 32;
    using LayerDistances = std::array<float, kLayers>;

    ~Camera() override;

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Orthographic: a box `orthographicSize` tall each side of the view's centre (a map view).
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    void setClipPlanes(float nearClip, float farClip);
    // Per layer; 0 means the far clip distance.
    const LayerDistances& layerCullDistances() const { return layerDistances_; }
    void setLayerCullDistances(const LayerDistances& distances) { layerDistances_ = distances; }
    float cullDistance(int layer) const;
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    const glm::vec4& backgroundColor() const { return background_; }
    void setBackgroundColor(const glm::vec4& c) { background_ = c; }
    bool clearsColor() const { return clearColor_; }
    void setClearsColor(bool clear) { clearColor_ = clear; }
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    const std::shared_ptr<Texture>& targetTexture() const { return target_; }
    void setTargetTexture(std::shared_ptr<Texture> target) { target_ = std::move(target); }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // A window pixel (origin top-left) to a world ray.
    Ray screenPointToRay(const glm::vec2& pixel, const glm::ivec2& screen) const;
    // World point to window pixels; z is the distance in front of the camera (negative: behind).
    glm::vec3 worldToScreenPoint(const glm::vec3& world, const glm::ivec2& screen) const;

    void onActivate() override;
    void onDeactivate() override;

  private:
    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    LayerDistances layerDistances_{};
    std::uint32_t cullingMask_ = 0xffffffffu;
    glm::vec4 background_{0.55f, 0.72f, 0.9f, 1.0f};
    bool clearColor_ = true;
    int depth_ = 0;
    std::shared_ptr<Texture> target_;
    RenderSystem* system_ = nullptr;
};

}  // namespace bl
