#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/minimap/MapProfile.h"
#include "platform/minimap/MinimapReading.h"
#include "platform/minimap/MinimapTarget.h"

namespace bl {

class Camera;
class Texture;

// The minimap's navigation system: follows the player transform over the map profile, keeps
// the top-down camera above it (live profiles draw into a render target the display shows) and
// works out the player's icon, heading and the targets' indicators after every frame. The game
// sets the profile and the player transform before the first frame; the start-up here reads
// them. Headless runs keep the same reading; only the drawing is missing.
class MinimapNavigation : public Behaviour {
  public:
    static constexpr int kExecutionOrder = 50;  // after the game's own minimap set-up
    static constexpr int kRenderSize = 256;
    static constexpr float kMarkerRim = 0.9f;  // where a target beyond the rim is shown
    static constexpr int kDrawEvery = 2;       // the live map is drawn on every second frame

    std::shared_ptr<MapProfile> mapProfile;
    Ref<GameObject> playerTransform;
    Ref<Camera> minimapCamera;  // the top-down camera (live profiles)
    Ref<GameObject> display;    // while this is hidden the camera does not draw
    std::vector<MinimapTarget> targets;

    int executionOrder() const override { return kExecutionOrder; }
    void onFirstFrame() override;
    void afterEveryFrame() override;

    const MinimapReading& reading() const { return reading_; }
    // What the display draws: the live render target or the profile's map image.
    const std::shared_ptr<Texture>& mapTexture() const { return texture_; }
    bool started() const { return started_; }

    // The reading of a player at `player` facing `heading` with these targets (position, colour).
    static MinimapReading read(const MapProfile& profile, const glm::vec3& player, float heading,
                               const std::vector<std::pair<glm::vec3, glm::vec4>>& places);
    static float headingOf(const glm::vec3& forward);

  private:
    void startUp();
    void placeCamera();

    MinimapReading reading_;
    std::shared_ptr<Texture> texture_;
    bool started_ = false;
    long frames_ = 0;
};

}  // namespace bl
