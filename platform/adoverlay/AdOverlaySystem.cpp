/*
 * Redraws the ads from the network's current state each frame instead of reacting to events.
 * `processInput` builds the widgets when their root is missing, works out the canvas size and then
 * makes the banner cards and the full-screen overlay match what the network reports. Cards are
 * reused by index, and keyboard focus changes hands only when the overlay appears or disappears.
 */
#include "platform/adoverlay/AdOverlaySystem.h"

#include <cmath>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace bl {

namespace {

// Smart and adaptive sizes go by name; a fixed size gives its measures, such as "320x50".
std::string sizeName(const AdSize& size) {
    switch (size.kind()) {
        case AdSize::Kind::Smart:
            return "smart";
        case AdSize::Kind::AdaptiveFullWidth:
            return "adaptive";
        case AdSize::Kind::Fixed:
            break;
    }
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

}  // namespace

AdOverlaySystem::AdOverlaySystem(Engine& engine, AdNetwork& ads) : engine_(engine), ads_(ads) {}

void AdOverlaySystem::processInput() {
    // Also true again after the root object has been destroyed, so the overlay is rebuilt then.
    if (!root_) build();
    const auto size = canvasSize();
    if (!size) return;
    syncBanners(*size);
    syncFullScreen(*size);
}

void AdOverlaySystem::build() {
    // Cards from an earlier root refer to objects that went with it; `syncBanners` makes new ones
    // in the new layer.
    banners_.clear();
    GameObject& root = engine_.persistentScene().createRoot("AdOverlay");
    root.addComponent<Canvas>().sortOrder = kSortOrder;
    root_ = root;
    GameObject& layer = root.createChild("Banners");
    layer.addComponent<RectTransform>().stretch();
    bannerLayer_ = layer;
    // After the banners, so the cover lies over them too.
    fullScreen_ = AdOverlayFullScreen::create(root, ads_);
}

std::optional<glm::vec2> AdOverlaySystem::canvasSize() const {
    const auto* ui = engine_.system<UiSystem>();
    const auto* canvas = root_ ? root_->getComponent<Canvas>() : nullptr;
    if (!ui || !canvas) return std::nullopt;
    const glm::ivec2 screen = ui->screenSize();
    return glm::vec2(screen) / canvas->scaleFor(screen);
}

void AdOverlaySystem::syncBanners(glm::vec2 canvasSize) {
    const std::vector<VisibleBanner> visible = ads_.visibleBanners();
    // The pool only grows. When three banners drop to one, cards 1 and 2 are hidden and wait for
    // reuse. A missing layer ends the loop, as there is no parent to create cards under.
    while (banners_.size() < visible.size() && bannerLayer_)
        banners_.push_back(
            AdOverlayCard::create(*bannerLayer_, "Banner" + std::to_string(banners_.size())));
    for (std::size_t i = 0; i < banners_.size(); ++i) {
        if (i < visible.size())
            banners_[i].show(bannerRect(visible[i], canvasSize), bannerDetail(visible[i]));
        else
            banners_[i].hide();
    }
}

void AdOverlaySystem::syncFullScreen(glm::vec2 canvasSize) {
    if (!fullScreen_) return;
    // Read before the update and compared after it, so focus moves on the change only and not on
    // every frame of the ad.
    const bool wasShown = fullScreen_->shown();
    if (const auto ad = ads_.showingFullScreenAd())
        fullScreen_->show(*ad, canvasSize);
    else
        fullScreen_->hide();
    if (fullScreen_->shown() != wasShown) handFocus(fullScreen_->shown());
}

// A game button keeping the keyboard focus under the cover could still be pressed with Enter.
void AdOverlaySystem::handFocus(bool toOverlay) {
    auto* ui = engine_.system<UiSystem>();
    if (!ui) return;
    if (toOverlay) {
        focusBefore_ = ui->focused();
        ui->setFocus(fullScreen_->closeButton());
    } else if (!ui->focused() || ownsObject(*ui->focused())) {
        ui->setFocus(focusBefore_.get());
        focusBefore_.reset();
    }
}

// Starts at the object itself, so the root counts as its own.
bool AdOverlaySystem::ownsObject(const GameObject& object) const {
    for (const GameObject* g = &object; g; g = g->parent())
        if (g == root_.get()) return true;
    return false;
}

UiRect AdOverlaySystem::bannerRect(const VisibleBanner& banner, glm::vec2 canvasSize) {
    // A 1001-unit width is 400.4 points, rounded to 400, which makes the factor 2.5025: a frame
    // ending at point 400 ends at 1001, where a plain 2.5 would stop at 1000.
    const int w = static_cast<int>(std::lround(canvasSize.x / kUnitsPerPoint));
    const int h = static_cast<int>(std::lround(canvasSize.y / kUnitsPerPoint));
    // A side under 1.25 units rounds to 0 points and would be divided by below.
    if (w <= 0 || h <= 0) return {};
    const AdRect f = banner.size.frame(banner.position, w, h);
    // Per axis, so that banners at the right and bottom edges end exactly on them.
    const glm::vec2 k = canvasSize / glm::vec2(w, h);
    const glm::vec2 min = glm::vec2(f.x, f.y) * k;
    return {min, min + glm::vec2(f.width, f.height) * k};
}

std::string AdOverlaySystem::bannerDetail(const VisibleBanner& banner) {
    return "banner " + sizeName(banner.size) + " - " + banner.adUnitId;
}

}  // namespace bl
