/*
 * Builds a test ad card out of ordinary UI objects and keeps its place, type size and text up to
 * date. `create` makes the whole tree and leaves it inactive; `show` fits and activates it, `hide`
 * deactivates it. The card holds only references to objects in the scene, so `show` and `hide` do
 * nothing once the root is gone.
 */
#include "platform/adoverlay/AdOverlayCard.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bl {

namespace {

constexpr glm::vec4 kFrameColor{0.86f, 0.16f, 0.66f, 1.0f};  // unlike any game widget
constexpr glm::vec4 kFillColor{0.98f, 0.97f, 0.93f, 1.0f};
constexpr glm::vec4 kDetailColor{0.2f, 0.2f, 0.24f, 1.0f};
constexpr float kFrame = 5.0f;   // canvas units
constexpr float kSplit = 0.56f;  // share of the height above the detail line

Text& addText(GameObject& parent, const std::string& name, glm::vec2 from, glm::vec2 to) {
    GameObject& g = parent.createChild(name);
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = from;
    rt.anchorMax = to;
    // Measured against the anchored span: 4 * 5 = 20 units narrower than the card, which keeps the
    // text clear of the frame.
    rt.sizeDelta = {-4.0f * kFrame, 0.0f};
    return g.addComponent<Text>();
}

}  // namespace

AdOverlayCard::AdOverlayCard(GameObject& root, Text& title, Text& detail)
    : root_(root), title_(title), detail_(detail) {}

AdOverlayCard AdOverlayCard::create(GameObject& parent, const std::string& name) {
    GameObject& root = parent.createChild(name);
    root.addComponent<RectTransform>();
    root.addComponent<Image>(kFrameColor);
    GameObject& fill = root.createChild("Fill");
    fill.addComponent<RectTransform>().stretch(glm::vec4(kFrame));
    // The frame image on the root takes the clicks, also where the fill covers it.
    fill.addComponent<Image>(kFillColor).setRaycastTarget(false);
    Text& title = addText(root, "Title", {0.0f, 0.0f}, {1.0f, kSplit});
    title.setText("Test Ad");
    title.setFont("DejaVuSans-Bold");
    title.setColor(kFrameColor);
    // Bottom here and top for the detail, so the two texts meet at the split whatever the card's
    // height.
    title.setAlignment(Text::Align::Bottom);
    Text& detail = addText(root, "Detail", {0.0f, kSplit}, {1.0f, 1.0f});
    detail.setColor(kDetailColor);
    detail.setAlignment(Text::Align::Top);
    root.setActive(false);
    return AdOverlayCard(root, title, detail);
}

void AdOverlayCard::show(const UiRect& rect, const std::string& detail) {
    GameObject* root = root_.get();
    if (!root) return;
    root->getComponent<RectTransform>()->place({0.0f, 0.0f}, rect.min, rect.size(), {0.0f, 0.0f});
    const float h = rect.size().y;
    // A card 125 units high gets a 42.5 title and a 21.25 detail; at 620 units both reach their
    // caps, 96 and 30.
    title_->setFontSize(std::clamp(h * 0.34f, 16.0f, 96.0f));
    detail_->setFontSize(std::clamp(h * 0.17f, 11.0f, 30.0f));
    // The overlay repeats this call every frame while the ad is up, so unchanged text and state
    // are left alone.
    if (detail_->text() != detail) detail_->setText(detail);
    if (!root->activeSelf()) root->setActive(true);
}

void AdOverlayCard::hide() {
    if (GameObject* root = root_.get(); root && root->activeSelf()) root->setActive(false);
}

}  // namespace bl
