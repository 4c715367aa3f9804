#include "scenes/UiKit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bl {

namespace {

constexpr float kCorner = 24.0f;  // sprite pixels, drawn as canvas units

GameObject& placed(GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size) {
    GameObject& g = parent.createChild(name);
    g.addComponent<RectTransform>().place(anchor, position, size, anchor);
    return g;
}

}  // namespace

std::shared_ptr<Texture> UiKit::roundedSprite(int size, float radius) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance outside the inner square, anti-aliased over one pixel.
            const float cx = std::clamp(x + 0.5f, radius, size - radius);
            const float cy = std::clamp(y + 0.5f, radius, size - radius);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            px[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(a * 255.0f);
        }
    auto t = Texture::create("rounded" + std::to_string(size), size, size, std::move(px));
    t->setWrap(Texture::Wrap::Clamp);
    return t;
}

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
    g.addComponent<RectTransform>().stretch();
    if (dim) g.addComponent<Image>(glm::vec4(0.0f, 0.0f, 0.0f, 0.55f));
    return g;
}

Image& UiKit::image(GameObject& parent, const std::string& name, const glm::vec4& color,
                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                    std::shared_ptr<Texture> sprite) {
    // An empty name paints the parent itself with a rounded background.
    if (name.empty()) {
        Image& img = parent.addComponent<Image>(color, rounded_);
        img.setSliceBorder(kCorner);
        return img;
    }
    GameObject& g = placed(parent, name, anchor, position, size);
    Image& img = g.addComponent<Image>(color, std::move(sprite));
    img.setRaycastTarget(false);
    return img;
}

Button& UiKit::button(GameObject& parent, const std::string& name, const std::string& text,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject& g = placed(parent, name, anchor, position, size);
    image(g, "", palette_.button, {0, 0}, {0, 0}, {0, 0});
    Button& b = g.addComponent<Button>();
    Text& t =
        label(g, "Text", text, {0.5f, 0.5f}, {0, 0}, size - glm::vec2(24, 8), size.y * 0.38f, true);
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
    return t;
}

Slider& UiKit::slider(GameObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 position, glm::vec2 size, float minValue, float maxValue,
                      float value) {
    GameObject& g = placed(parent, name, anchor, position, size);
    Slider& s = g.addComponent<Slider>(minValue, maxValue, value);
    s.sprite = circle_;
    s.spriteBorder = 31.0f;
    s.handleSprite = circle_;
    s.fillColor = palette_.accent;
    return s;
}

GameObject& UiKit::bannerSlot(GameObject& parent, const std::string& name, glm::vec2 anchor) {
    // A 320x50 banner at the overlay's 2.5 canvas units per point.
    GameObject& g = placed(parent, name, anchor, {0, 0}, {800, 125});
    return g;
}

}  // namespace bl
