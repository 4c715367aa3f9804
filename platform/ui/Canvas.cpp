/*
 * Keeps the canvas listed with the UI system while active and computes its window scale.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"

namespace bl {

Canvas::~Canvas() {
    if (system_) system_->canvases().remove(this);
}

float Canvas::scaleFor(const glm::ivec2& screen) const {
    const float sw = static_cast<float>(screen.x) / referenceSize.x;
    const float sh = static_cast<float>(screen.y) / referenceSize.y;
    if (sw <= 0.0f || sh <= 0.0f) return 1.0f;
    // Blending logarithms balances opposite ratios: 2 and 0.5 at an even match give 1, not 1.25.
    return std::exp2(std::log2(sw) * (1.0f - matchWidthOrHeight) +
                     std::log2(sh) * matchWidthOrHeight);
}

void Canvas::onActivate() {
    system_ = engine().system<UiSystem>();
    if (system_) system_->canvases().add(this);
}

void Canvas::onDeactivate() {
    if (system_) system_->canvases().remove(this);
    // Cleared so the destructor does not remove it again.
    system_ = nullptr;
}

}  // namespace bl
