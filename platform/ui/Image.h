#pragma once

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace bl {

// A coloured rectangle or sprite. A border slices the sprite in nine so rounded corners keep
// their size; the fill amount cuts it from one side (progress bars, timers).
class Image : public Graphic {
  public:
    enum class Fill { None, Horizontal, Vertical };

    Image() = default;
    explicit Image(const glm::vec4& color, std::shared_ptr<Texture> sprite = nullptr);

    const std::shared_ptr<Texture>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Texture> sprite) { sprite_ = std::move(sprite); }
    // Border in sprite pixels (drawn at one canvas unit per pixel).
    float sliceBorder() const { return border_; }
    void setSliceBorder(float border) { border_ = border; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    Fill fillMethod() const { return fill_; }
    void setFillMethod(Fill f) { fill_ = f; }
    // Keep the sprite's aspect inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    void paint(UiPaint& paint) const override;

  private:
    void paintSliced(UiPaint& paint, const UiRect& r, const glm::vec4& color) const;

    std::shared_ptr<Texture> sprite_;
    float border_ = 0.0f;
    float fillAmount_ = 1.0f;
    Fill fill_ = Fill::None;
    bool preserveAspect_ = false;
};

}  // namespace bl
