/*
 * Works out what the minimap shows. startUp() chooses the texture: the profile's image, or a
 * render target that the minimap camera draws into. From then on afterEveryFrame() has read() turn
 * the player and the active targets into a fresh reading, and placeCamera() moves a live camera
 * over its centre. Without a profile or a player the last reading stays as it was.
 */
#include "platform/minimap/MinimapNavigation.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace bl {

namespace {

glm::vec2 plan(const glm::vec3& p) {
    return {p.x, p.z};
}

MinimapMarker marker(const MapProfile& profile, const glm::vec2& center, const glm::vec3& place,
                     const glm::vec4& color) {
    MinimapMarker m;
    m.color = color;
    // With radius 60, a place 120 units east of the centre gets offset (2, 0); being beyond the
    // rim limit, it is scaled back to it with its direction kept.
    m.offset = (plan(place) - center) / profile.viewRadius;
    const float d = glm::length(m.offset);
    if (d > MinimapNavigation::kMarkerRim) {
        m.offset *= MinimapNavigation::kMarkerRim / d;
        m.onEdge = true;
    }
    return m;
}

}  // namespace

float MinimapNavigation::headingOf(const glm::vec3& forward) {
    // A view straight up or down has no horizontal direction, so it counts as heading 0.
    if (std::abs(forward.x) < 1e-6f && std::abs(forward.z) < 1e-6f) return 0.0f;
    // With x as the first argument the angle runs from +z towards +x: +z gives 0, +x gives 90 and
    // -x gives -90.
    return glm::degrees(std::atan2(forward.x, forward.z));
}

MinimapReading MinimapNavigation::read(const MapProfile& profile, const glm::vec3& player,
                                       float heading,
                                       const std::vector<std::pair<glm::vec3, glm::vec4>>& places) {
    MinimapReading r;
    r.ready = true;
    // Comes before the player and the markers, which are measured from it. Near a bound the centre
    // stops and the player moves off it: with bounds -100 to 100, radius 60 and the player at x =
    // 90, the centre is 40 and the player's offset 50 / 60, about 0.83.
    r.center = profile.viewCenter(plan(player));
    r.heading = heading;
    r.player = (plan(player) - r.center) / profile.viewRadius;
    for (const auto& [place, color] : places)
        r.markers.push_back(marker(profile, r.center, place, color));
    return r;
}

void MinimapNavigation::onFirstFrame() {
    startUp();
}

void MinimapNavigation::startUp() {
    started_ = true;
    if (!mapProfile) {
        engine().log().error("Minimap: no map profile set");
        return;
    }
    if (!mapProfile->liveRender()) {
        texture_ = mapProfile->mapImage;
        if (minimapCamera) minimapCamera->setEnabled(false);
        return;
    }
    if (!minimapCamera) {
        engine().log().error("Minimap: a live map profile needs the minimap camera");
        return;
    }
    texture_ = Texture::renderTarget("minimap", kRenderSize, kRenderSize);
    texture_->setWrap(Texture::Wrap::Clamp);
    Camera& cam = *minimapCamera;
    cam.setTargetTexture(texture_);
    cam.setOrthographic(true);
    // mapUv() counts on the target spanning exactly the view radius each way, so the two must
    // change together.
    cam.setOrthographicSize(mapProfile->viewRadius);
    // The camera looks down from cameraHeight, so the far plane reaches 50 units below y = 0.
    cam.setClipPlanes(0.3f, mapProfile->cameraHeight + 50.0f);
    cam.setCullingMask(mapProfile->layerMask);
    cam.setBackgroundColor(mapProfile->background);
}

void MinimapNavigation::placeCamera() {
    if (!minimapCamera || !mapProfile->liveRender()) return;
    Camera& cam = *minimapCamera;
    // Drawing a map nobody sees is wasted work: the camera draws only while the display shows,
    // and a map at half the frame rate is as readable.
    const bool shown = !display || display->activeInHierarchy();
    // The counter advances only while the display shows, as && skips the increment otherwise.
    cam.setEnabled(shown && (++frames_ % kDrawEvery) == 0);
    Transform& t = cam.transform();
    t.setPosition({reading_.center.x, mapProfile->cameraHeight, reading_.center.y});
    t.setEulerAngles({90.0f, 0.0f, 0.0f});  // straight down, north at the top
}

void MinimapNavigation::afterEveryFrame() {
    if (!started_ || !mapProfile || !playerTransform) return;
    std::vector<std::pair<glm::vec3, glm::vec4>> places;
    for (const MinimapTarget& target : targets)
        if (target.object && target.object->activeInHierarchy())
            places.emplace_back(target.object->transform().position(), target.color);
    const Transform& player = playerTransform->transform();
    // Stored before the camera is placed, because placeCamera() takes the centre from reading_.
    reading_ = read(*mapProfile, player.position(), headingOf(player.forward()), places);
    placeCamera();
}

}  // namespace bl
