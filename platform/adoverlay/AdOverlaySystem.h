#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/adoverlay/AdOverlayCard.h"
#include "platform/adoverlay/AdOverlayFullScreen.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace bl {

class AdNetwork;
class Engine;
class GameObject;
struct VisibleBanner;

// Draws the local ad network's ads in the game window: each visible banner where the network
// puts it, and the full-screen ad as an overlay the player closes. The widgets sit on a top-most
// canvas in the persistent scene, so UI hit testing gives the close button and the blocking, and
// headless runs and automation see the same buttons. Add it after the UI system and after the
// network exists; the network must outlive the engine's scenes.
class AdOverlaySystem : public EngineSystem {
  public:
    // Canvas units per screen point of the network: at 1080 canvas rows a landscape phone is
    // about 430 points high, so the 1920x1080 canvas is a 768x432-point screen.
    static constexpr float kUnitsPerPoint = 2.5f;
    static constexpr int kSortOrder = 1000;  // above every game canvas

    AdOverlaySystem(Engine& engine, AdNetwork& ads);

    // After the UI's input step: this frame's clicks went to what the last frame drew.
    void processInput() override;

    // The overlay's canvas; null until the first frame.
    GameObject* canvas() const { return root_.get(); }
    // A banner's rectangle in canvas units on a canvas of that size.
    static UiRect bannerRect(const VisibleBanner& banner, glm::vec2 canvasSize);
    static std::string bannerDetail(const VisibleBanner& banner);

  private:
    void build();
    std::optional<glm::vec2> canvasSize() const;
    void syncBanners(glm::vec2 canvasSize);
    void syncFullScreen(glm::vec2 canvasSize);
    void handFocus(bool toOverlay);
    bool ownsObject(const GameObject& object) const;

    Engine& engine_;
    AdNetwork& ads_;
    Ref<GameObject> root_;
    Ref<GameObject> bannerLayer_;
    std::vector<AdOverlayCard> banners_;
    std::optional<AdOverlayFullScreen> fullScreen_;
    Ref<GameObject> focusBefore_;  // the game's focus while the full-screen ad shows
};

}  // namespace bl
