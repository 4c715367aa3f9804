#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/adoverlay/AdOverlayCard.h"
#include "platform/core/Ref.h"

namespace bl {

class AdNetwork;
class GameObject;
struct ShowingAd;

// The full-screen ad as an overlay: a dimmed cover that takes every click beneath it, the test
// ad card (a click on it is a click on the ad) and a close button. The network closes the ad by
// itself after its auto-close time; the overlay only follows what the network reports.
class AdOverlayFullScreen {
  public:
    static constexpr const char* kClickOperation = "clickAd";
    static constexpr const char* kCloseOperation = "closeAd";

    // The buttons call `ads`, which must outlive the objects made under `parent`.
    static AdOverlayFullScreen create(GameObject& parent, AdNetwork& ads);

    void show(const ShowingAd& ad, glm::vec2 canvasSize);
    void hide();
    bool shown() const;
    // Null once the object is gone.
    GameObject* closeButton() const { return close_.get(); }

    static std::string detail(const ShowingAd& ad);

  private:
    AdOverlayFullScreen(GameObject& cover, AdOverlayCard card, GameObject& close);

    Ref<GameObject> cover_;
    AdOverlayCard card_;
    Ref<GameObject> close_;
};

}  // namespace bl
