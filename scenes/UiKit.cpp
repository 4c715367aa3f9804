/*
 * Creates canvases, pages and styled widgets. Panels, buttons, labels, sliders and named images
 * pass through placed, which picks the rect component by looking for a SafeArea on the direct
 * parent, so keepClear has to run on a page before its widgets are made. The constructor fetches
 * two cached sprites, a rounded square and a circle, and the widgets share them and the palette.
 */
#include "scenes/UiKit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/adoverlay/AdOverlaySystem.h"
#include "platform/ads/VisibleBanner.h"
#include "platform/core/AssetCache.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/SafeAreaRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bl {

namespace {

// Also the radius drawn into the rounded sprite, so slicing cuts just where the curve ends.
constexpr float kCorner = 24.0f;  // sprite pixels, drawn as canvas units
constexpr float kMargin = 24.0f;  // canvas units between a page's widgets and banners or edges

// Children of a page that keeps clear of banners are placed inside its safe box.
GameObject& placed(GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size) {
    GameObject& g = parent.createChild(name);
    RectTransform& rt = parent.getComponent<SafeArea>() ? g.addComponent<SafeAreaRect>()
                                                        : g.addComponent<RectTransform>();
    rt.place(anchor, position, size, anchor);
    return g;
}

std::shared_ptr<Texture> makeRounded(const std::string& name, int size, float radius) {
    // White throughout; the loop changes alpha only, which leaves the colour to the widget's tint.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance outside the inner square, anti-aliased over one pixel.
            const float cx = std::clamp(x + 0.5f, radius, size - radius);
            const float cy = std::clamp(y + 0.5f, radius, size - radius);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // For size 64 and radius 24, the corner pixel has d about 33.2 and alpha 0, while a
            // pixel halfway along an edge has d 23.5 and alpha 1.
            const float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            px[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(a * 255.0f);
        }
    auto t = Texture::create(name, size, size, std::move(px));
    // Keeps filtering at one edge from picking up texels of the opposite edge.
    t->setWrap(Texture::Wrap::Clamp);
    return t;
}

}  // namespace

// The name holds the radius in tenths: 24 gives rounded64_r240 and 32 gives rounded64_r320. Radii
// that round to the same tenth share a name, and so a cache entry.
std::shared_ptr<Texture> UiKit::roundedSprite(int size, float radius) {
    // Named by size and radius: the panel corner and the slider's circle are both 64 wide.
    const std::string name = "rounded" + std::to_string(size) + "_r" +
                             std::to_string(static_cast<int>(std::lround(radius * 10.0f)));
    return AssetCache<Texture>::shared().get(name, [&] { return makeRounded(name, size, radius); });
}

// Half the size as radius makes the second sprite a full circle.
UiKit::UiKit() : rounded_(roundedSprite(64, kCorner)), circle_(roundedSprite(64, 32.0f)) {}

GameObject& UiKit::canvas(Scene& scene, const std::string& name, int sortOrder) {
    GameObject& g = scene.createRoot(name);
    g.addComponent<Canvas>().sortOrder = sortOrder;
    return g;
}

GameObject& UiKit::panel(GameObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size) {
    GameObject& g = placed(parent, name, anchor, position, size);
    image(g, "", palette_.panel, {0, 0}, {0, 0}, {0, 0});
    return g;
}

GameObject& UiKit::page(GameObject& parent, const std::string& name, bool dim) {
    GameObject& g = parent.createChild(name);
    // Made without placed, so a page fills its parent even where that has a SafeArea.
    g.addComponent<RectTransform>().stretch();
    if (dim) g.addComponent<Image>(glm::vec4(0.0f, 0.0f, 0.0f, 0.55f));
    return g;
}

Image& UiKit::image(GameObject& parent, const std::string& name, const glm::vec4& color,
                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                    std::shared_ptr<Texture> sprite) {
    // An empty name paints the parent itself with a rounded background.
    if (name.empty()) {
        // Returns before the raycast switch below, so a button's or panel's background keeps its
        // default setting for pointer hits.
        Image& img = parent.addComponent<Image>(color, rounded_);
        img.setSliceBorder(kCorner);
        return img;
    }
    GameObject& g = placed(parent, name, anchor, position, size);
    // The rounded sprite keeps its corners at any size.
    const bool rounded = sprite == rounded_;
    // The move empties sprite, so the comparison has to come first.
    Image& img = g.addComponent<Image>(color, std::move(sprite));
    if (rounded) img.setSliceBorder(kCorner);
    img.setRaycastTarget(false);
    return img;
}

Button& UiKit::button(GameObject& parent, const std::string& name, const std::string& text,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject& g = placed(parent, name, anchor, position, size);
    image(g, "", palette_.button, {0, 0}, {0, 0}, {0, 0});
    Button& b = g.addComponent<Button>();
    // The default 380 by 110 button gets font size 41.8; from about 121 high the cap of 46
    // applies. fitLabel finds this child by the name "Text".
    Text& t = label(g, "Text", text, {0.5f, 0.5f}, {0, 0}, size - glm::vec2(24, 8),
                    std::min(size.y * 0.38f, 46.0f), true);
    t.setWrap(false);
    return b;
}

Text& UiKit::label(GameObject& parent, const std::string& name, const std::string& text,
                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize,
                   bool bold) {
    GameObject& g = placed(parent, name, anchor, position, size);
    Text& t = g.addComponent<Text>(text, fontSize);
    t.setColor(palette_.text);
    if (bold) t.setFont("DejaVuSans-Bold");
    t.setShrinkToFit(true);
    return t;
}

Button& UiKit::roundButton(GameObject& parent, const std::string& name, const std::string& label,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Button& b = button(parent, name, label, anchor, position, size);
    b.gameObject().getComponent<Image>()->setSprite(circle_);
    fitLabel(b, size);
    return b;
}

// Uses the length of the whole text: five letters on a 100 by 100 button give min(38, 160 / 5) =
// 32. An empty text counts as one, which avoids dividing by zero. Does nothing if the "Text" child
// is absent.
void UiKit::fitLabel(Button& b, glm::vec2 size) {
    if (GameObject* label = b.gameObject().findChild("Text"))
        if (auto* t = label->getComponent<Text>())
            t->setFontSize(std::min(
                size.y * 0.38f,
                size.x * 1.6f / static_cast<float>(std::max<std::size_t>(t->text().size(), 1))));
}

Slider& UiKit::slider(GameObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 position, glm::vec2 size, float minValue, float maxValue,
                      float value) {
    GameObject& g = placed(parent, name, anchor, position, size);
    Slider& s = g.addComponent<Slider>(minValue, maxValue, value);
    s.sprite = circle_;
    // Just under the circle's radius of 32, leaving a 2 pixel strip in the middle to stretch.
    s.spriteBorder = 31.0f;
    s.handleSprite = circle_;
    s.fillColor = palette_.accent;
    return s;
}

void UiKit::keepClear(GameObject& page, glm::vec2 designSize, std::vector<BannerSlot> banners,
                      bool fill) {
    // The callback owns the list, since the parameter is gone once this call returns; rectangles
    // are worked out for whatever canvas size is passed in.
    auto slots = [banners = std::move(banners)](glm::vec2 canvas) {
        std::vector<UiRect> out;
        for (const BannerSlot& b : banners) out.push_back(bannerRect(b, canvas));
        return out;
    };
    page.addComponent<SafeArea>(designSize, std::move(slots), kMargin, fill);
}

UiRect UiKit::bannerRect(const BannerSlot& slot, glm::vec2 canvasSize) {
    // Where the ad overlay draws a banner of that size and position.
    return AdOverlaySystem::bannerRect(VisibleBanner{"", slot.size, slot.position}, canvasSize);
}

}  // namespace bl
