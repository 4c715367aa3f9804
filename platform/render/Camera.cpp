/*
 * Keeps the camera listed with the render system while active, and converts between world space
 * and window pixels. Both conversions use viewMatrix() and projectionMatrix():
 * worldToScreenPoint() applies them forwards, screenPointToRay() through their inverse. Window y
 * runs down while clip space y runs up, so each flips it.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace bl {

Camera::~Camera() {
    // system_ is still set only if no deactivation came first; removing the camera here keeps a
    // dangling pointer out of the list.
    if (system_) system_->cameras().remove(this);
}

void Camera::setClipPlanes(float nearClip, float farClip) {
    near_ = nearClip;
    far_ = farClip;
}

float Camera::cullDistance(int layer) const {
    // A layer outside 0 to 31 has no entry in the array and falls back to the far clip.
    if (layer < 0 || layer >= kLayers) return far_;
    const float d = layerDistances_[static_cast<std::size_t>(layer)];
    return d > 0.0f ? d : far_;
}

glm::mat4 Camera::viewMatrix() const {
    // Only position and rotation go in, so scaling the camera's object does not distort the view.
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), transform().position()) *
                                glm::mat4_cast(transform().rotation());
    // World axes are left-handed (+Z forward); GL looks down -Z, so the view flips Z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    if (orthographic_) {
        // The size is half the height: size 5 at aspect 2 gives a box 10 tall and 20 wide.
        const float h = orthographicSize_, w = orthographicSize_ * aspect;
        return glm::ortho(-w, w, -h, h, near_, far_);
    }
    return glm::perspective(glm::radians(fieldOfView_), aspect, near_, far_);
}

Ray Camera::screenPointToRay(const glm::vec2& pixel, const glm::ivec2& screen) const {
    const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / screen.y : 1.0f;
    const glm::mat4 inv = glm::inverse(projectionMatrix(aspect) * viewMatrix());
    // On an 800 by 600 screen, pixel (400, 150) becomes (0, 0.5).
    const glm::vec2 ndc{2.0f * pixel.x / screen.x - 1.0f, 1.0f - 2.0f * pixel.y / screen.y};
    glm::vec4 nearP = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farP = inv * glm::vec4(ndc, 1.0f, 1.0f);
    // The inverse projection leaves w other than 1, so both points are divided by it before use.
    // The ray starts on the near plane, not at the camera's position.
    nearP /= nearP.w;
    farP /= farP.w;
    return Ray{glm::vec3(nearP), glm::normalize(glm::vec3(farP - nearP))};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, const glm::ivec2& screen) const {
    const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / screen.y : 1.0f;
    const glm::vec4 clip = projectionMatrix(aspect) * viewMatrix() * glm::vec4(world, 1.0f);
    // Avoids dividing by zero for points level with the camera. Points behind keep their negative
    // w, which mirrors their pixel position, so check z before using x and y.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x + 1.0f) * 0.5f * screen.x, (1.0f - ndc.y) * 0.5f * screen.y, clip.w};
}

void Camera::onActivate() {
    system_ = engine().system<RenderSystem>();
    if (system_) system_->cameras().add(this);
}

void Camera::onDeactivate() {
    if (system_) system_->cameras().remove(this);
    system_ = nullptr;
}

}  // namespace bl
