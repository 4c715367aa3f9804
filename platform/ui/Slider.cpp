/*
 * Keeps a value inside a range and draws it as a bar. Every change of value goes through clamp;
 * setValue also runs the callback, but only when the clamped result differs from the stored one.
 * Painting borrows temporary Images for the track and the fill, then adds the handle as a plain
 * quad.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace bl {

Slider::Slider(float minValue, float maxValue, float value) : min_(minValue), max_(maxValue) {
    value_ = clamp(value);
}

float Slider::clamp(float v) const {
    // The ends are sorted first because std::clamp needs low before high, so a reversed range such
    // as 10 to 0 works.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::round(v) : v;
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    // Re-clamps the current value, so narrowing the range can run the callback.
    setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    setValue(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clamp(v);
}

void Slider::setValue(float v) {
    const float next = clamp(v);
    if (next == value_) return;
    value_ = next;
    if (onValueChanged) {
        // The copy keeps the running function alive if the callback replaces onValueChanged.
        auto call = onValueChanged;
        engine().guard(this, "slider", [&] { call(value_); });
    }
}

float Slider::normalizedValue() const {
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::paint(UiPaint& p) const {
    const glm::vec4 tint =
        color() * p.tint * (interactable_ ? glm::vec4(1.0f) : glm::vec4(0.7f, 0.7f, 0.7f, 1.0f));
    const UiRect r = p.rect;
    const float h = r.size().y;
    auto bar = [&](const UiRect& at, const glm::vec4& c) {
        if (at.size().x <= 0.5f) return;
        Image img(c, sprite);
        img.setSliceBorder(spriteBorder);
        // White, because the colour passed in already carries the tint.
        UiPaint sub{p.list, p.fonts, at, p.scale, glm::vec4(1.0f)};
        img.paint(sub);
    };
    bar(r, trackColor * tint);
    const float t = normalizedValue();
    bar({r.min, {r.min.x + r.size().x * t, r.max.y}}, fillColor * tint);
    if (!showHandle_) return;
    // At value 0 with a bar 20 high, the handle is 30 wide and reaches 15 past the left end.
    const float d = h * 1.5f;
    const glm::vec2 c{r.min.x + r.size().x * t, r.center().y};
    p.list.addQuad(handleSprite, c - glm::vec2(d * 0.5f), c + glm::vec2(d * 0.5f), {0, 0}, {1, 1},
                   handleColor * tint);
}

}  // namespace bl
