/*
 * Builds the full-screen ad's widgets once and then shows, refits or hides them as its owner asks.
 * The card is a button for ad clicks and the close button is its child; both only call the
 * network, so the cover stays up until the owner next calls `hide`. Whether the ad counts as shown
 * rests on the cover's active flag alone.
 */
#include "platform/adoverlay/AdOverlayFullScreen.h"

#include "platform/ads/AdNetwork.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bl {

namespace {

constexpr glm::vec4 kCoverColor{0.0f, 0.0f, 0.0f, 0.8f};
constexpr glm::vec4 kCloseColor{0.12f, 0.12f, 0.15f, 1.0f};
constexpr glm::vec2 kCardSize{1100.0f, 620.0f};  // canvas units, a phone ad's landscape shape
constexpr float kMargin = 60.0f;
constexpr glm::vec2 kCloseSize{170.0f, 68.0f};
constexpr float kCloseInset = 20.0f;

GameObject& addCloseButton(GameObject& card, AdNetwork& ads) {
    GameObject& g = card.createChild("Close");
    // Hangs from the card's top right corner, 20 units in from both edges, so it follows the card
    // when that shrinks.
    g.addComponent<RectTransform>().place({1.0f, 0.0f}, {-kCloseInset, kCloseInset}, kCloseSize,
                                          {1.0f, 0.0f});
    g.addComponent<Image>(kCloseColor);
    // Names no particular ad: the network closes whichever one is showing at the moment of the
    // click.
    g.addComponent<Button>().bind(AdOverlayFullScreen::kCloseOperation, "",
                                  [&ads](const std::string&) { ads.closeFullScreenAd(); });
    GameObject& label = g.createChild("Text");
    label.addComponent<RectTransform>().stretch();
    Text& t = label.addComponent<Text>("Close", 34.0f);
    t.setFont("DejaVuSans-Bold");
    t.setWrap(false);
    return g;
}

}  // namespace

AdOverlayFullScreen::AdOverlayFullScreen(GameObject& cover, AdOverlayCard card, GameObject& close)
    : cover_(cover), card_(card), close_(close) {}

AdOverlayFullScreen AdOverlayFullScreen::create(GameObject& parent, AdNetwork& ads) {
    GameObject& cover = parent.createChild("FullScreenAd");
    cover.addComponent<RectTransform>().stretch();
    cover.addComponent<Image>(kCoverColor);
    // A panel for keys and pads: over a level the bus lets go while the ad shows. No Back:
    // only Close closes it.
    cover.addComponent<FocusPanel>();
    AdOverlayCard card = AdOverlayCard::create(cover, "Card");
    card.object()->addComponent<Button>().bind(
        kClickOperation, "", [&ads](const std::string&) { ads.clickFullScreenAd(); });
    // Made last so that it lies on top of the card and takes the clicks on it.
    GameObject& close = addCloseButton(*card.object(), ads);
    // The card starts inactive as well; the first `show` activates both.
    cover.setActive(false);
    return AdOverlayFullScreen(cover, card, close);
}

void AdOverlayFullScreen::show(const ShowingAd& ad, glm::vec2 canvasSize) {
    GameObject* cover = cover_.get();
    if (!cover) return;
    // On a 1920x1080 canvas the card keeps its 1100x620 and lands at (410, 230). A 1000x600 canvas
    // leaves 880x480 between the margins, placed at (60, 60).
    const glm::vec2 size = glm::min(kCardSize, canvasSize - 2.0f * kMargin);
    const glm::vec2 at = (canvasSize - size) * 0.5f;
    card_.show({at, at + size}, detail(ad));
    if (!cover->activeSelf()) cover->setActive(true);
}

void AdOverlayFullScreen::hide() {
    // The card's own flag stays set; the inactive cover above it is enough to hide it.
    if (GameObject* cover = cover_.get(); cover && cover->activeSelf()) cover->setActive(false);
}

bool AdOverlayFullScreen::shown() const {
    const GameObject* cover = cover_.get();
    return cover && cover->activeSelf();
}

std::string AdOverlayFullScreen::detail(const ShowingAd& ad) {
    std::string text = std::string(adKindName(ad.kind)) + " - " + ad.adUnitId;
    // Rounds milliseconds up to whole seconds: 4500 becomes 5499 / 1000 = 5. Zero stays 0 and
    // leaves the line out.
    const auto seconds = (ad.autoClose.count() + 999) / 1000;
    if (seconds > 0) text += "\nCloses by itself after " + std::to_string(seconds) + " s";
    return text;
}

}  // namespace bl
