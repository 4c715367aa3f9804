/*
 * Assembles display parts from UiKit widgets under a canvas the caller supplies. The modal and
 * loading pages are switched off as they are built, and the caller shows them later. Back buttons
 * are looked up by operation name, so declarePanel has to run after the owner's buttons exist.
 */
#include "scenes/HudPanels.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bl {

namespace {

constexpr glm::vec2 kCanvas{1920, 1080};

}  // namespace

void HudPanels::bannerPlaces(GameObject& canvas, const std::vector<UiKit::BannerSlot>& slots) {
    const char* names[] = {"bannertopleft", "rectanglebottomleft"};
    const glm::vec2 anchors[] = {{0, 0}, {0, 1}};
    // Slots are matched by order: the first is taken as top left, the second as bottom left, and
    // further ones are ignored.
    for (std::size_t i = 0; i < slots.size() && i < std::size(names); ++i) {
        const UiRect r = UiKit::bannerRect(slots[i], kCanvas);
        // The second place is anchored to the canvas's bottom edge, so its offset is measured from
        // there: a rectangle ending at y = 1060 gets 1060 - 1080 = -20.
        const glm::vec2 pos = i == 0 ? r.min : glm::vec2(r.min.x, r.max.y - kCanvas.y);
        canvas.createChild(names[i]).addComponent<RectTransform>().place(anchors[i], pos, r.size(),
                                                                         anchors[i]);
    }
}

GameObject& HudPanels::modalPage(UiKit& kit, GameObject& canvas, const std::string& name,
                                 glm::vec2 boxSize, std::vector<UiKit::BannerSlot> banners) {
    GameObject& page = kit.page(canvas, name, true);
    kit.keepClear(page, boxSize, std::move(banners));
    page.setActive(false);
    return page;
}

HudPanels::Loading HudPanels::loadingPanel(UiKit& kit, GameObject& loadingCanvas) {
    GameObject& page = kit.page(loadingCanvas, "loadingpanel");
    page.setActive(false);
    kit.label(page, "loadinglabel", "Loading...", {0.5f, 0.5f}, {0, -100}, {1000, 90}, 60.0f, true);
    Slider& bar = kit.slider(page, "slider", {0.5f, 0.5f}, {0, 40}, {1100, 44}, 0.0f, 100.0f, 0.0f);
    bar.setInteractable(false);
    bar.setShowHandle(false);
    Text& percent =
        kit.label(page, "percentage_txt", "0%", {0.5f, 0.5f}, {0, 120}, {400, 70}, 48.0f, true);
    return {&page, &bar, &percent};
}

void HudPanels::declarePanel(GameObject& page, GameObject& owner, const std::string& back) {
    // Stays null when nothing matches; with several matches the last one wins.
    Button* found = nullptr;
    for (Button* b : owner.getComponentsInChildren<Button>(true))
        if (b->operation() == back) found = b;
    page.addComponent<FocusPanel>(found);
}

}  // namespace bl
