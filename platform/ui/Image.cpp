/*
 * Turns a rectangle into textured quads for the UI draw list. Painting fits the rectangle to the
 * sprite's aspect, then cuts it by the fill amount, then emits one quad or nine slices. The fill
 * is therefore measured on the already fitted rectangle.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace bl {

Image::Image(const glm::vec4& color, std::shared_ptr<Texture> sprite) : sprite_(std::move(sprite)) {
    setColor(color);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::paintSliced(UiPaint& p, const UiRect& r, const glm::vec4& color) const {
    const glm::vec2 tex{static_cast<float>(sprite_->width()),
                        static_cast<float>(sprite_->height())};
    // Capped at half of each side so opposite corners never cross: a drawn border of 16 in a box
    // 20 high becomes 10. The texture coordinates keep the full border, so corners shrink instead
    // of being cropped.
    const float b = std::min({border_ * p.scale, r.size().x * 0.5f, r.size().y * 0.5f});
    const glm::vec2 ub = glm::vec2(border_) / tex;
    const float xs[4] = {r.min.x, r.min.x + b, r.max.x - b, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + b, r.max.y - b, r.max.y};
    const float us[4] = {0.0f, ub.x, 1.0f - ub.x, 1.0f};
    const float vs[4] = {0.0f, ub.y, 1.0f - ub.y, 1.0f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            p.list.addQuad(sprite_, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                           {us[i + 1], vs[j + 1]}, color);
}

void Image::paint(UiPaint& p) const {
    const glm::vec4 color = this->color() * p.tint;
    UiRect r = p.rect;
    if (preserveAspect_ && sprite_) {
        const float aspect =
            static_cast<float>(sprite_->width()) / static_cast<float>(sprite_->height());
        glm::vec2 size = r.size();
        // The side that is too long gives way: a square sprite in 200x100 gets 100x100, centred.
        if (size.x / size.y > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        r = {r.center() - size * 0.5f, r.center() + size * 0.5f};
    }
    glm::vec2 uvMax{1.0f};
    if (fill_ == Fill::Horizontal) {
        r.max.x = r.min.x + r.size().x * fillAmount_;
        uvMax.x = fillAmount_;
    } else if (fill_ == Fill::Vertical) {
        // From the bottom up.
        r.min.y = r.max.y - r.size().y * fillAmount_;
    }
    if (sprite_ && border_ > 0.0f && fill_ == Fill::None) {
        paintSliced(p, r, color);
        return;
    }
    // At 0.25 a vertical fill samples v from 0.75 to 1, matching the bottom quarter kept above.
    const glm::vec2 uvMin{0.0f, fill_ == Fill::Vertical ? 1.0f - fillAmount_ : 0.0f};
    p.list.addQuad(sprite_, r.min, r.max, uvMin, uvMax, color);
}

}  // namespace bl
