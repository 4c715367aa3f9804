#pragma once

#include <functional>
#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace bl {

// A horizontal value bar with a range, drawn as a track, a fill and a handle. Dragging it, or
// left/right while it has the keyboard focus, sets the value; the callback runs on each change.
class Slider : public Graphic {
  public:
    Slider() = default;
    Slider(float minValue, float maxValue, float value);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float minValue, float maxValue);
    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); runs the callback when it changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * t); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool showHandle() const { return showHandle_; }
    void setShowHandle(bool on) { showHandle_ = on; }

    std::function<void(float)> onValueChanged;

    // Looks; the track and fill take the graphic's colour blend with these.
    glm::vec4 trackColor{0.16f, 0.18f, 0.22f, 1.0f};
    glm::vec4 fillColor{0.98f, 0.71f, 0.15f, 1.0f};
    glm::vec4 handleColor{1.0f};
    std::shared_ptr<Texture> sprite;  // rounded bar, sliced by `spriteBorder`
    float spriteBorder = 0.0f;
    std::shared_ptr<Texture> handleSprite;

    void paint(UiPaint& paint) const override;

  private:
    float clamp(float v) const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
    bool interactable_ = true;
    bool showHandle_ = true;
};

}  // namespace bl
