#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "scenes/UiKit.h"

namespace bl {

class GameObject;
class Slider;
class Text;

// Pieces every in-game display shares: the banner places, the modal page kept clear of the
// banners, the loading panel, and Back on a focus panel.
class HudPanels {
  public:
    struct Loading {
        GameObject* page;
        Slider* slider;
        Text* percent;
    };

    // Empty places where the banners show, for layout checks and later dressing:
    // "bannertopleft" and "rectanglebottomleft".
    static void bannerPlaces(GameObject& canvas, const std::vector<UiKit::BannerSlot>& slots);
    // A dimmed full-screen page, inactive, whose box stays clear of `banners` at any size.
    static GameObject& modalPage(UiKit& kit, GameObject& canvas, const std::string& name,
                                 glm::vec2 boxSize, std::vector<UiKit::BannerSlot> banners);
    // "loadingpanel" (inactive) with its "slider" (0..100) and "percentage_txt".
    static Loading loadingPanel(UiKit& kit, GameObject& loadingCanvas);
    // Marks `page` as a focus panel whose Back is the button bound to `back` under `owner`.
    static void declarePanel(GameObject& page, GameObject& owner, const std::string& back);
};

}  // namespace bl
